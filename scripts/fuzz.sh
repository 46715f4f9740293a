#!/usr/bin/env bash
# Builds the fuzz targets with clang into build/fuzz and runs each for a budget of seconds (default 20)
# from its seed corpus, several side by side; fails when any target crashes, leaks or trips a
# sanitizer, and names each one that did.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
shift || true

bash "$root/scripts/setup-deps.sh" game fuzz || echo "fuzz: going on with what is installed" >&2
for tool in clang-16 clang++-16; do
  command -v "$tool" >/dev/null || { echo "fuzz: $tool is missing (scripts/setup-deps.sh installs it)" >&2; exit 1; }
done

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DGRILLMOOR_FUZZ=ON -DGRILLMOOR_QA_TOOLS=ON >/dev/null
jobs="${FUZZ_JOBS:-8}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in "$root"/tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

# Only the targets that run: the tree's other outputs (pictures, sounds, the content host) are not read.
start=$SECONDS
cmake --build "$build" -j"$jobs" --target "${targets[@]}"
echo "fuzz: the build took $((SECONDS - start))s"
start=$SECONDS

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# Reports name functions and lines only with the symbolizer.
[ -x /usr/lib/llvm-16/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
# Each target is one process on one core, so they run side by side, as many at once as there are jobs
# and as the memory holds at 1.5 GB each (a target is stopped at 4 GB).
memory_mb="$(awk '/^MemTotal:/ { print int($2 / 1024) }' /proc/meminfo)"
at_once=$(( jobs < memory_mb / 1536 ? jobs : memory_mb / 1536 ))
[ "$at_once" -ge 1 ] || at_once=1

fuzz_one() {
  local target="$1"
  # The seed corpus stays as committed; what the run finds goes to a scratch folder beside it.
  local work="$build/corpus/$target" artifacts="$build/artifacts/$target/"
  mkdir -p "$work" "$artifacts"
  cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "$root/tests/fuzz/corpus/$target" \
    >"$build/$target.log" 2>&1
}

failed=()
declare -A running=()
# Waits for one target to end and reports it. Each writes its own log, and a failure's tail is printed
# only here, so the logs of targets that ran together do not interleave.
finish_one() {
  local pid=""
  local rc=0
  wait -n -p pid "${!running[@]}" || rc=$?
  local target="${running[$pid]}"
  unset "running[$pid]"
  if [ "$rc" -ne 0 ]; then
    echo "fuzz: $target FAILED (exit $rc); see $build/$target.log and $build/artifacts/$target/" >&2
    tail -n 40 "$build/$target.log" >&2
    failed+=("$target")
  else
    echo "fuzz: $target ran clean ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo '?') runs)"
  fi
}
echo "fuzz: ${#targets[@]} targets for ${seconds}s each, $at_once at once"
for target in "${targets[@]}"; do
  [ "${#running[@]}" -lt "$at_once" ] || finish_one
  fuzz_one "$target" &
  running[$!]="$target"
done
while [ "${#running[@]}" -gt 0 ]; do finish_one; done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran clean for ${seconds}s each; the runs took $((SECONDS - start))s"
