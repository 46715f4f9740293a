#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the test build (Debug,
# AddressSanitizer and UndefinedBehaviorSanitizer, QA tools on) and in the optimised build that
# scripts/play.sh ships (tests and benchmarks added), whose faults the sanitizers can hide; checks the layers' includes
# and runs the game server's own tests first, checks the layers' object files once the test build is
# built, and runs the fuzz targets last.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup-deps.sh" game test fuzz server ||
  { echo "test.sh: cannot run every test (the lines above say what is missing)" >&2; exit 1; }
source "$root/scripts/release-options.sh"
# GRILLMOOR_JOBS caps the build and test jobs on a machine shared with others.
jobs="${GRILLMOOR_JOBS:-$(nproc)}"
# Each phase says how long it took, so that a slow run shows where its time went.
begin=$SECONDS
mark=$SECONDS
took() { echo "test.sh: $1 took $((SECONDS - mark))s (at $((SECONDS - begin))s)"; mark=$SECONDS; }

# Cheapest first: a lower layer that includes a higher one fails before anything is built.
bash "$root/scripts/check-layers.sh"
took "the include check"

# The local game server's own tests (node's test runner; a few seconds).
status=0
summary=()
echo "test.sh: running the game server's tests"
(cd "$root/server" && node --test test/) || { status=1; summary+=("FAILED: the game server's tests"); }
took "the game server's tests"

checked="$root/build/test"
shipped="$root/build/release-test"
cmake -S "$root" -B "$checked" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRILLMOOR_SANITIZE=ON -DGRILLMOOR_QA_TOOLS=ON >/dev/null
cmake -S "$root" -B "$shipped" "${release_options[@]}" -DGRILLMOOR_TESTS=ON -DGRILLMOOR_BENCH=ON >/dev/null
took "configuring both builds"
cmake --build "$checked" --parallel "$jobs"
took "the test build"
# Then what only a build shows: a body compiled into a layer other than its class's.
bash "$root/scripts/check-layers.sh" --objects "$checked"
took "the object check"
cmake --build "$shipped" --parallel "$jobs"
took "the optimised build"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed_names() { cut -d: -f2- "$1/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | tr '\n' ' '; }
for build in "$checked" "$shipped"; do
  echo "test.sh: running the suite of $build"
  if ! (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300); then
    first="$(failed_names "$build")"
    echo "test.sh: failed beside the others in $build: $first"
    # Run those once more, one at a time: a test that fails only under the full suite's load is named
    # in the summary below, and one that fails again fails the run.
    if (cd "$build" && ctest --output-on-failure --rerun-failed -j1 --timeout 300); then
      summary+=("passed alone after failing beside the others ($build): $first")
    else
      summary+=("FAILED ($build): $(failed_names "$build")")
      status=1
    fi
  fi
  took "the suite of $build"
done

# The readers of outside data under libFuzzer, a short budget each.
FUZZ_JOBS="$jobs" bash "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}" || { status=1; summary+=("FAILED: a fuzz target"); }
took "the fuzz targets"

# Last, so that the end of the log says what failed.
for line in "${summary[@]}"; do echo "test.sh: $line"; done
echo "test.sh: $([ "$status" = 0 ] && echo "all passed" || echo "some checks failed")"
exit "$status"
