#!/usr/bin/env bash
# Installs what is missing, builds Perivane, sets up shop/ the first time, and starts the program there.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

install_missing "${program_packages[@]}"
build build -DPERIVANE_TESTS=OFF
[[ -e shop/db/calvessa.db ]] || build/bin/perivane-setup shop "$@"

cd shop
exec ../build/bin/perivane
