#!/usr/bin/env bash
# Runs one fuzz target for a fixed time from its committed seeds and fails when it finds a
# crash.
#   run_fuzzer.sh TARGET SECONDS WORKDIR [LIBFUZZER-OPTION...] -- [SEED-DIR...]
# WORKDIR is made afresh: corpus/ takes what the run adds (the seed folders are only read),
# artifacts/ the crashing inputs, fuzz.log the fuzzer's output, summary.txt the figures of a
# run without a crash. The run is seeded (-seed=1) and bounded in memory; its temporary files
# live in a folder of their own, removed at the end.
set -uo pipefail

if [ $# -lt 3 ]; then
  echo "usage: run_fuzzer.sh TARGET SECONDS WORKDIR [OPTION...] -- [SEED-DIR...]" >&2
  exit 2
fi
target=$1
seconds=$2
work=$3
shift 3
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  options+=("$1")
  shift
done
[ $# -gt 0 ] && shift
seeds=()
for dir in "$@"; do
  [ -d "$dir" ] && seeds+=("$dir")
done

name=$(basename "$target")
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
# Temporary files on tmpfs where there is one: the settings target syncs every file it saves.
tmp_root=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && tmp_root=/dev/shm
tmp=$(mktemp -d "$tmp_root/orchard-$name-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

(cd "$work" && TMPDIR="$tmp" "$target" -seed=1 -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=1024 -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
  "${options[@]}" "$work/corpus" "${seeds[@]}") >"$work/fuzz.log" 2>&1
status=$?

stats=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/fuzz.log" | tail -n 1)
crashes=$(find "$work/artifacts" -type f | sort)
if [ $status -ne 0 ] || [ -n "$crashes" ]; then
  tail -n 60 "$work/fuzz.log"
  echo "$name: FAILED (exit $status); log: $work/fuzz.log"
  for crash in $crashes; do
    echo "$name: crashing input: $crash (replay: $target $crash)"
  done
  exit 1
fi
{
  echo "$name: no crash in $seconds s: $stats"
  echo "$name: $(find "$work/corpus" -type f | wc -l) new inputs in $work/corpus"
} | tee "$work/summary.txt"
