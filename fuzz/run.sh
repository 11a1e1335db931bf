#!/usr/bin/env bash
# Builds the libFuzzer binaries with clang into build-fuzz/ (FUZZ_BUILD_DIR overrides) and fuzzes
# each target named (all when none is) for SECONDS (default 60), one after the other.
#   bash fuzz/run.sh [SECONDS] [TARGET...]
# New inputs go to build-fuzz/corpus/<target>; a crash is written to fuzz/<target>/crashes/, where
# the replay test (FuzzReplay.<target>) picks it up once the loader is fixed and the file committed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
build="${FUZZ_BUILD_DIR:-build-fuzz}"
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVELSPAN_FUZZ=ON \
  -DVELSPAN_BENCH=OFF -DVELSPAN_TESTS=OFF >/dev/null
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(cipher container scene catalogue prefs remote input_script)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/velspan-fuzz-}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "fuzz/$target/crashes"
  mapfile -t seeds < "$build/fuzz/$target.seeds"
  existing=()
  for dir in "${seeds[@]}"; do [ -d "$dir" ] && existing+=("$dir"); done
  dict=()
  case "$target" in cipher|input_script) ;; *) dict=(-dict=fuzz/json.dict) ;; esac
  echo "== fuzzing $target for ${seconds}s"
  "$build/fuzz/velspan-fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 "${dict[@]}" \
    -artifact_prefix="fuzz/$target/crashes/" "$corpus" "${existing[@]}" || status=1
done
exit $status
