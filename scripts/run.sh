#!/usr/bin/env bash
# Builds the component and the reference host, then shows the device
# description. Extra arguments go to `ddhost dump` (for example --json).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build" -DDDK_WERROR=ON >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target ddhost ddcomponent_module >/dev/null
exec "$root/build/bin/ddhost" dump "$@"
