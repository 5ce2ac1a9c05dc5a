#!/usr/bin/env bash
# Installs what is missing, builds Perivane and runs its tests. Needs no display. Arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

install_missing "${program_packages[@]}" "${test_packages[@]}"
build build -DPERIVANE_TESTS=ON "$@"
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error
