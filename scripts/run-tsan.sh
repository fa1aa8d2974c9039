#!/usr/bin/env bash
# The net tests and the window's tests of its two worker dialogs (connection
# test, transfer check) built with ThreadSanitizer (gcc, build/tsan) and run
# one program after another; any report fails the run. Qt and libcurl are not
# built with it: scripts/tsan.supp leaves out what is reported inside them
# alone. Ends with "N passed, M failed" (programs).
#   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON -DWEXFTP_TSAN=ON \
  -DWEXFTP_BUILD_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target net_tests ui_server_tests ui_entry_tests
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen
passed=0
failed=0
for program in build/tsan/tests/net/net_tests build/tsan/tests/ui/server/ui_server_tests \
  build/tsan/tests/ui/entry/ui_entry_tests; do
  echo "== $program"
  if "$program"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
