#!/usr/bin/env bash
# Builds everything and runs every test, in six stages:
#   1. release build of everything (warnings are errors), all tests;
#   2. everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer
#      (gcc), every test, the window's on the headless platform;
#   3. the net tests and the worker dialogs' tests with ThreadSanitizer (scripts/run-tsan.sh);
#   4. the fuzz targets for a short fixed time (scripts/run-fuzz.sh);
#   5. the Windows DLL (i686, MinGW-w64) and its tests under Wine (scripts/run-windows-tests.sh);
#   6. the release packages made from those builds and checked: the Debian package
#      (scripts/check-package.sh), the Windows zip after stage 5 (scripts/check-windows-zip.sh).
# Benchmarks are built in stage 1 but not run. Ends with "N passed, M failed".
#   JOBS  parallel build and test jobs (default: all cores)
#   WEXFTP_WINDOWS=0  leaves stage 5 and the Windows zip out
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}
passed=0
failed=0
stage_failed=0
finished=0
# A build step that fails stops the run; the closing line still comes.
trap 'rc=$?; [ "$finished" -eq 1 ] || echo "$passed passed, $((failed + 1)) failed (a build step failed)"; exit $rc' EXIT

# Runs ctest in build dir $1 and adds its counts to the totals.
run_ctest() {
  local dir=$1 log=$1/ctest.log
  local rc=0
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$log" || rc=$?
  local line
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    local total fails
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    fails=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - fails))
    failed=$((failed + fails))
  elif [ "$rc" -ne 0 ]; then
    failed=$((failed + 1))
  fi
  [ "$rc" -eq 0 ] || stage_failed=1
}

echo "== stage 1: release build, all tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWEXFTP_WERROR=ON
cmake --build build/release -j "$jobs"
run_ctest build/release

echo "== stage 2: everything but the benchmarks with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWEXFTP_WERROR=ON -DWEXFTP_BUILD_UI=ON \
  -DWEXFTP_SANITIZE=ON -DWEXFTP_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
run_ctest build/sanitize
unset ASAN_OPTIONS UBSAN_OPTIONS

# Runs a script that ends with "N passed, M failed" and adds its counts.
#   run_script LOG SCRIPT
run_script() {
  local log=$1 script=$2 rc=0
  mkdir -p build
  JOBS=$jobs bash "$script" 2>&1 | tee "$log" || rc=$?
  local line
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    passed=$((passed + $(cut -d' ' -f1 <<<"$line")))
    failed=$((failed + $(cut -d' ' -f3 <<<"$line")))
  elif [ "$rc" -ne 0 ]; then
    failed=$((failed + 1))
  fi
  [ "$rc" -eq 0 ] || stage_failed=1
}

echo "== stage 3: threads under ThreadSanitizer"
run_script build/tsan-summary.log scripts/run-tsan.sh

if [ -f scripts/run-fuzz.sh ]; then
  echo "== stage 4: fuzz targets"
  run_script build/fuzz-summary.log scripts/run-fuzz.sh
fi

if [ "${WEXFTP_WINDOWS:-1}" != 0 ]; then
  echo "== stage 5: Windows DLL under Wine"
  run_script build/windows-summary.log scripts/run-windows-tests.sh
fi

# --- stage 6 (release packages): the Debian package made from stage 1's build and
# checked by unpacking it; after stage 5, the Windows zip made from its build and run
# from the Wine prefix.
echo "== stage 6: release packages"
run_script build/package-summary.log scripts/check-package.sh
if [ "${WEXFTP_WINDOWS:-1}" != 0 ]; then
  run_script build/windows-zip-summary.log scripts/check-windows-zip.sh
fi
# --- end of stage 6

finished=1
echo "$passed passed, $failed failed"
[ "$stage_failed" -eq 0 ] && [ "$failed" -eq 0 ]
