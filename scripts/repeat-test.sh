#!/usr/bin/env bash
# Runs one test program many times in a row and counts the runs that hang or crash; for faults
# that show once in a few hundred runs (a hang at exit), too long for the suite.
#   [RUNS=300] [LIMIT=20] scripts/repeat-test.sh PROGRAM [ARGUMENTS...]
# e.g. scripts/repeat-test.sh build-tests/tests/ui/sound_player_test
# A run that takes longer than LIMIT seconds counts as hung; its threads' stacks go to
# PROGRAM-hang-RUN.txt when gdb is at hand. Exits non-zero when any run failed.
set -uo pipefail
runs="${RUNS:-300}"
limit="${LIMIT:-20}"
program="$1"
shift
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
hangs=0 crashes=0 failures=0
for ((run = 1; run <= runs; run++)); do
  "$program" "$@" >/dev/null 2>&1 &
  pid=$!
  for ((tenth = 0; tenth < limit * 10; tenth++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    hangs=$((hangs + 1))
    echo "run $run: hung"
    if command -v gdb >/dev/null; then
      gdb -p "$pid" -batch -ex "thread apply all bt" >"$program-hang-$run.txt" 2>&1
    fi
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    continue
  fi
  wait "$pid"
  rc=$?
  if ((rc > 128)); then
    crashes=$((crashes + 1))
    echo "run $run: signal $((rc - 128))"
  elif ((rc != 0)); then
    failures=$((failures + 1))
    echo "run $run: exit code $rc"
  fi
done
echo "$runs runs: $hangs hung, $crashes crashed, $failures failed"
((hangs + crashes + failures == 0))
