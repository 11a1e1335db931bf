#!/usr/bin/env bash
# Configures and builds into build/ (BUILD_DIR overrides) with the default compiler.
# SANITIZE=1 builds the sanitizer build instead: clang, AddressSanitizer and UndefinedBehaviorSanitizer
# at -O1, no benchmarks, into build-san/ (SANITIZE_BUILD_DIR overrides).
# VELSPAN_WERROR=ON turns warnings into errors (CI does). VELSPAN_DEBUG_INFO=0 builds the default
# build without debug information (the same -O2 code, compiled faster; CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
common=(-DVELSPAN_WERROR="${VELSPAN_WERROR:-OFF}")
if [ "${SANITIZE:-0}" = 1 ]; then
  build="${SANITIZE_BUILD_DIR:-build-san}"
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVELSPAN_SANITIZE=ON \
    -DVELSPAN_BENCH=OFF "${common[@]}" >/dev/null
else
  build="${BUILD_DIR:-build}"
  flags=()
  [ "${VELSPAN_DEBUG_INFO:-1}" = 0 ] && flags+=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${common[@]}" "${flags[@]}" >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
