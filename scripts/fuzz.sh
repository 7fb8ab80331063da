#!/usr/bin/env bash
# Builds the fuzz targets (clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each for the given number of seconds
# (default 30), seeded from the shipped tables and templates, a save written by the store
# and the date-time texts in fuzz/seeds. Any crash, leak or hang fails the script; the
# input that caused it is kept in build/fuzz/artifacts/.
#   scripts/fuzz.sh [seconds]     FUZZ_JOBS=N runs N targets at a time (default: the cores, at most 4)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
./scripts/deps.sh

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DWARDEN_BUILD_FUZZ=ON -DWARDEN_SANITIZE=ON -DWARDEN_BUILD_TESTS=OFF -DWARDEN_BUILD_BENCH=OFF \
  -DWARDEN_WERROR=OFF >/dev/null
cmake --build "$build" --target warden_fuzz

# Working corpora start from the seeds and keep what the runs found (they are thrown away
# with the build folder). The targets write nothing but their scratch files in tmp/.
rm -rf "$build/tmp" "$build/logs" "$build/artifacts"
mkdir -p "$build/artifacts" "$build/logs" "$build/tmp" "$build/seeds/save"
"$build/fuzz/fuzz_save_seed" "$build/seeds/save/fresh.db"

declare -A seeds=(
  [fuzz_table]="assets/refdata"
  [fuzz_datetime]="fuzz/seeds/datetime"
  [fuzz_template]="assets/ui assets/Prefab"
  [fuzz_save]="$build/seeds/save"
)
# The uprising table runs to thousands of rows: the table target reads its first 8 KB (and
# stays quick enough to try many inputs), the others take their seeds whole.
declare -A options=(
  [fuzz_table]="-max_len=8192"
)
targets=(fuzz_table fuzz_datetime fuzz_template fuzz_save)

cores=$(nproc 2>/dev/null || echo 2)
jobs=${FUZZ_JOBS:-$((cores < 4 ? cores : 4))}

run_one() {
  local name=$1
  mkdir -p "$build/corpus/$name"
  # shellcheck disable=SC2086 # the options and seed folders are lists
  TMPDIR="$PWD/$build/tmp" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    ${options[$name]:-} -artifact_prefix="$build/artifacts/$name-" "$build/corpus/$name" ${seeds[$name]} \
    >"$build/logs/$name.log" 2>&1
}

failed=()
pids=()
names=()
wait_one() {
  local i=$1
  if wait "${pids[$i]}"; then
    echo "${names[$i]}: $(grep -m1 -o 'number_of_executed_units: *[0-9]*' "$build/logs/${names[$i]}.log" |
      grep -o '[0-9]*$' || true) inputs run, nothing found"
  else
    failed+=("${names[$i]}")
    echo "== ${names[$i]} failed; the end of its log ($build/logs/${names[$i]}.log):"
    tail -n 60 "$build/logs/${names[$i]}.log"
  fi
}

echo "== Fuzzing ${targets[*]} for ${seconds} s each, ${jobs} at a time"
for name in "${targets[@]}"; do
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait_one 0
    pids=("${pids[@]:1}")
    names=("${names[@]:1}")
  fi
  run_one "$name" &
  pids+=($!)
  names+=("$name")
done
while [ ${#pids[@]} -gt 0 ]; do
  wait_one 0
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
done
rm -rf "$build/tmp"

echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found a problem in: ${failed[*]} (inputs in $build/artifacts/)" >&2
  exit 1
fi
