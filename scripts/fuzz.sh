#!/usr/bin/env bash
# Builds the fuzz targets with clang into build/fuzz and runs each for a budget of seconds (default 20)
# from its seed corpus; fails on the first target that crashes, leaks or trips a sanitizer.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
shift || true

"$root/scripts/setup-deps.sh"
for tool in clang-16 clang++-16; do
  command -v "$tool" >/dev/null || { echo "fuzz: $tool is missing (scripts/setup-deps.sh installs it)" >&2; exit 1; }
done

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 \
  -DGRILLMOOR_FUZZ=ON -DGRILLMOOR_QA_TOOLS=ON >/dev/null
jobs="${FUZZ_JOBS:-8}"
start=$SECONDS
cmake --build "$build" -j"$jobs"
echo "fuzz: the build took $((SECONDS - start))s"
start=$SECONDS

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in "$root"/tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
# Reports name functions and lines only with the symbolizer.
[ -x /usr/lib/llvm-16/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
failed=()
for target in "${targets[@]}"; do
  # The seed corpus stays as committed; what the run finds goes to a scratch folder beside it.
  work="$build/corpus/$target"
  artifacts="$build/artifacts/$target/"
  mkdir -p "$work" "$artifacts"
  echo "fuzz: $target for ${seconds}s"
  if ! (cd "$build" && "./tests/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
          -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "$root/tests/fuzz/corpus/$target" \
          >"$build/$target.log" 2>&1); then
    echo "fuzz: $target FAILED; see $build/$target.log and $artifacts" >&2
    tail -n 40 "$build/$target.log" >&2
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: ${#failed[@]} of ${#targets[@]} targets failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran clean for ${seconds}s each, in $((SECONDS - start))s"
