#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (headless) twice: in build/ with the default
# compiler, and in build-san/ with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (SANITIZE=0 skips that one). The fuzz corpora replay in both. Ends with each build's summary;
# fails when any test of either build fails.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Any UB report fails its test (the build also stops at the first one); full stacks in reports.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_stack_use_after_return=1:strict_string_checks=1}"

builds=("${BUILD_DIR:-build}")
[ "${SANITIZE:-1}" != 0 ] && builds+=("${SANITIZE_BUILD_DIR:-build-san}")

SANITIZE=0 bash scripts/build.sh
[ ${#builds[@]} -gt 1 ] && SANITIZE=1 bash scripts/build.sh

status=0
summaries=()
for build in "${builds[@]}"; do
  echo "== tests in $build"
  log="$build/ctest-summary.log"
  set +e
  (cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 300) | tee "$log"
  result=${PIPESTATUS[0]}
  set -e
  [ "$result" -ne 0 ] && status=1
  summaries+=("$build" "$(sed -n '/tests passed, /,$p' "$log" | grep -v '^Errors while running CTest' || true)")
done

echo
for ((i = 0; i < ${#summaries[@]}; i += 2)); do
  echo "== ${summaries[i]}:"
  echo "${summaries[i + 1]}"
done
exit $status
