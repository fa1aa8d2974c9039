#!/usr/bin/env bash
# Cross-builds the Windows DLL (i686, as the 32-bit host loads it) and its tests
# with MinGW-w64 and runs them under 32-bit Wine. With Qt for Windows in the
# cache (scripts/build-windows-deps.sh) the DLL has its window and the widget
# tests run too; without it the window is skipped, and the Qt build is started
# here only on a machine with at least 8 cores. Ends with "N passed, M failed".
# Usage: run-windows-tests.sh [--arch i686|x86_64]   (x86_64 runs under 64-bit Wine)
#   JOBS  parallel build and test jobs (default: all cores)
#   WEXFTP_WINDOWS_CACHE  cache folder (default ~/.cache/wexftp)
set -euo pipefail
cd "$(dirname "$0")/.."
arch=i686
if [ "${1:-}" = "--arch" ]; then
  arch=$2
fi
case $arch in
  i686) winearch=win32 ;;
  x86_64) winearch=win64 ;;
  *) echo "usage: $0 [--arch i686|x86_64]" >&2; exit 2 ;;
esac
jobs=${JOBS:-$(nproc)}
cache=${WEXFTP_WINDOWS_CACHE:-$HOME/.cache/wexftp}
bash scripts/install-windows-deps.sh

# libcurl takes well under a minute; Qt about 30 CPU-minutes (4 minutes on 15 cores).
JOBS=$jobs bash scripts/build-windows-deps.sh --arch "$arch" curl
qt=$cache/qt6-mingw-$arch
if [ ! -f "$qt/.complete" ] && [ "$(nproc)" -ge 8 ]; then
  JOBS=$jobs bash scripts/build-windows-deps.sh --arch "$arch" qt
fi
ui=OFF
prefixes="$cache/curl-mingw-$arch"
if [ -f "$qt/.complete" ]; then
  ui=ON
  prefixes="$qt;$prefixes"
else
  echo "window skipped: no Qt for Windows in $qt, and this machine has fewer than 8 cores to build it" \
       "(bash scripts/build-windows-deps.sh qt builds it)"
fi
# ccache where there is one; paths taken relative to the work tree, so that
# a fresh clone in another folder finds what an earlier one compiled.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi

build=build/windows-$arch
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-$arch.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON -DWEXFTP_BUILD_BENCH=OFF -DWEXFTP_BUILD_UI=$ui \
  -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" -DQT_HOST_PATH=/usr "${launcher[@]}"
cmake --build "$build" -j "$jobs"

# A Wine prefix of its own, made once; one Wine server for the whole run, and
# Wine's own services started first: started by a test, they would inherit its
# output and hold ctest waiting for them until the server ends. The window
# smoke test needs a display: the whole run gets a virtual one.
export WINEPREFIX=$cache/wine-$arch WINEARCH=$winearch WINEDEBUG=-all
log=$build/ctest.log
rc=0
BUILD=$build JOBS=$jobs xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  wineserver -p 60
  wineboot >/dev/null 2>&1 </dev/null
  rc=0
  ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" || rc=$?
  wineserver -k || true
  exit $rc' 2>&1 | tee "$log" || rc=$?
line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
if [ -n "$line" ]; then
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  fails=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  echo "$((total - fails)) passed, $fails failed"
else
  echo "0 passed, 1 failed"
fi
exit "$rc"
