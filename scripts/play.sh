#!/usr/bin/env bash
# Sets the machine up, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake --build "$root/build" --target kerbline
exec "$root/build/kerbline" "$@"
