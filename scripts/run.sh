#!/usr/bin/env bash
# Builds the component and the reference host, then shows the device
# description. Extra arguments go to `ddhost dump` (for example --json).
# Only the description goes to standard output; the set-up and the build
# report on standard error.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
echo "run.sh: building ddhost and the component in $root/build" >&2
# No warnings as errors here: a newer compiler must not stop the user.
cmake -S "$root" -B "$root/build" -DDDK_WERROR=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target ddhost ddcomponent_module >&2
exec "$root/build/bin/ddhost" dump "$@"
