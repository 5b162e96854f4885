#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
jobs="$(nproc)"

run_suite() {
  local dir="$1"; shift
  cmake -S "$here" -B "$dir" -G Ninja -DZUB_TESTS=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --timeout 120 --output-on-failure
}

# The benchmarks are built, not run, so one that no longer compiles is caught here.
run_suite "$here/build-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUB_BENCH=ON
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0" \
  run_suite "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZUB_SANITIZE=ON
