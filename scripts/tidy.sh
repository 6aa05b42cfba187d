#!/usr/bin/env bash
# Runs the checks of .clang-tidy over src/, or over the files that match the given patterns, and
# fails on any finding. It takes many minutes, so it is not one of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
# A compile database of its own, configured and never built: the precompiled headers that the build
# makes are the compiler's own, and clang-tidy reads the headers that they stand for as text.
cmake -S . -B build-tidy -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  >/dev/null
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14) || {
  echo "scripts/tidy.sh needs clang-tidy (the Debian package clang-tidy), which setup does not install"
  exit 1
}
[ $# -gt 0 ] || set -- "$PWD/src/"
# GCC's own warning options mean nothing to clang.
"$runner" -j "${TIDY_JOBS:-3}" -p build-tidy -quiet -extra-arg=-Wno-unknown-warning-option "$@"
