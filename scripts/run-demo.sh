#!/usr/bin/env bash
# Builds the library and the reference host, then opens the settings window on
# the built-in sample project (arguments go to wexftp-demo, see --help).
# Without a display it runs on a virtual one, saves a screenshot to
# build/demo-screenshot.png a few seconds after the start and closes the window.
set -euo pipefail
cd "$(dirname "$0")/.."

demo=build/release/demo/wexftp-demo
shot=build/demo-screenshot.png
delay=${WEXFTP_DEMO_SHOT_DELAY:-4}

if [ "${WEXFTP_DEMO_HEADLESS:-}" = 1 ]; then
  # Inside xvfb-run: start, wait, take the screenshot, close.
  "$demo" "$@" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  for _ in $(seq $((delay * 10))); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    trap - EXIT
    echo "run-demo: wexftp-demo ended before the screenshot (status $status)"
    exit "$status"
  fi
  import -window root "$shot"
  echo "run-demo: screenshot saved to $shot"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  trap - EXIT
  echo "run-demo: window closed"
  exit 0
fi

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON
cmake --build build/release -j "${JOBS:-$(nproc)}" --target WexFTPClient wexftp-demo

# Runs that open no window need no display.
for arg in "$@"; do
  case "$arg" in
    --no-window | --letters | --help | -h | --write-sample | --write-sample=*) exec "$demo" "$@" ;;
  esac
done

if [ -n "${DISPLAY:-}" ]; then
  exec "$demo" "$@"
fi
WEXFTP_DEMO_HEADLESS=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
