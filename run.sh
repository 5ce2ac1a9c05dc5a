#!/usr/bin/env bash
# Installs what is missing, builds Perivane, sets up shop/ the first time, and starts the program there.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

# Qt would abort at the start, after all the installing and building, with a page that tells a newcomer little.
if [[ -z ${DISPLAY-} && -z ${QT_QPA_PLATFORM-} ]]; then
    echo "Perivane needs a graphical desktop: run ./run.sh in a terminal on one (DISPLAY is not set)." >&2
    exit 1
fi

install_missing "${program_packages[@]}"
build build -DPERIVANE_TESTS=OFF
[[ -e shop/db/calvessa.db ]] || build/bin/perivane-setup shop "$@"

cd shop
exec ../build/bin/perivane
