#!/usr/bin/env bash
# Builds everything and runs all tests. Usage: scripts/test.sh [--sanitize]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
flags=(-DDDK_WERROR=ON)
if [ $# -ne 0 ] && [ "$1" = "--sanitize" ]; then
  build="$root/build-sanitize"
  flags+=(-DDDK_SANITIZE=ON -DDDK_BENCH=OFF)
  shift
fi
if [ $# -ne 0 ]; then
  echo "test.sh: unknown argument \"$1\"; usage: scripts/test.sh [--sanitize]" >&2
  exit 2
fi
"$root/scripts/deps.sh" --tests
jobs="$(nproc)"
cmake -S "$root" -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
# Tests get a registry file of their own, never the user's.
export COMRT_REGISTRY="$build/test-registry"
cd "$build" && ctest --output-on-failure -j "$jobs"
