#!/usr/bin/env bash
# Builds everything and runs all tests. Usage: scripts/test.sh [--sanitize]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
build="$root/build"
flags=(-DDDK_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags+=(-DDDK_SANITIZE=ON -DDDK_BENCH=OFF)
fi
jobs="$(nproc)"
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
# Tests get a registry file of their own, never the user's.
export COMRT_REGISTRY="$build/test-registry"
cd "$build" && ctest --output-on-failure -j "$jobs"
