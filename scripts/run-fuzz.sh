#!/usr/bin/env bash
# Builds every fuzz target (fuzz/<name>_fuzz.cpp) with clang, libFuzzer and the
# sanitizers, and runs each for a fixed time on a copy of its seed corpus
# fuzz/corpus/<name>/. Any crash, leak, time-out or sanitizer report fails.
#   FUZZ_SECONDS  time per target (default 20)
#   JOBS          parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
jobs=${JOBS:-$(nproc)}
build=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWEXFTP_BUILD_FUZZ=ON -DWEXFTP_BUILD_UI=OFF -DWEXFTP_BUILD_TESTS=OFF -DWEXFTP_BUILD_BENCH=OFF \
  -DWEXFTP_SANITIZE=ON -DWEXFTP_WERROR=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null

names=()
for src in fuzz/*_fuzz.cpp; do
  [ -e "$src" ] || continue
  names+=("$(basename "$src" .cpp)")
done
if [ ${#names[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  echo "0 passed, 0 failed"
  exit 0
fi
cmake --build "$build" -j "$jobs" --target "${names[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
passed=0
failed=0
for name in "${names[@]}"; do
  work="$build/run/$name"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  if [ -d "fuzz/corpus/$name" ]; then cp -r "fuzz/corpus/$name/." "$work/corpus/"; fi
  log="$work/fuzz.log"
  if "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus" >"$log" 2>&1; then
    echo "fuzz $name: passed ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?') runs)"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED, last lines of $log:"
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
