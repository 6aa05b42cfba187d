#!/usr/bin/env bash
# Formats every C++ file in place; with --check, only fails when one would change.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tools tests -name '*.cpp' -print0 -o -name '*.h' -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
