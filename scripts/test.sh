#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test. Needs no display or sound device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/format.sh --check
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
