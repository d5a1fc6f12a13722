#!/usr/bin/env bash
# run-fuzz.sh FUZZER SECONDS SEED_CORPUS WORK_DIR [libFuzzer options...]
# Runs one fuzz target for a bounded time from its committed seed corpus. New inputs go to
# WORK_DIR/corpus (never into the committed seeds), a crashing input to WORK_DIR/crash-*.
# Prints the number of executions; fails when the target crashed, leaked or broke an invariant.
set -euo pipefail
fuzzer=$1 seconds=$2 seeds=$3 work=$4
shift 4
mkdir -p "$work/corpus"
log="$work/last-run.log"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$work/" "$@" "$work/corpus" "$seeds" > "$log" 2>&1 || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
echo "$(basename "$fuzzer"): ${runs:-?} executions in ${seconds} s, status $status"
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null || true
fi
exit "$status"
