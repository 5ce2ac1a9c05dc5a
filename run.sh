#!/usr/bin/env bash
# Installs what is missing, builds Perivane, sets up shop/ the first time, and starts the program there.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/prepare.sh

# Qt would abort at the start, after all the installing and building, with a page that tells a newcomer little.
if [[ -z ${QT_QPA_PLATFORM-} ]]; then
    if [[ -z ${DISPLAY-} ]]; then
        echo "Perivane needs a graphical desktop: run ./run.sh in a terminal on one (DISPLAY is not set)." >&2
        exit 1
    fi
    if ! display_answers; then
        echo "Perivane needs a graphical desktop: none answers at DISPLAY=$DISPLAY (one that has gone?); run ./run.sh" \
            "in a terminal on a desktop." >&2
        exit 1
    fi
fi

# A desktop reads its fonts when it starts: its window titles show the Chinese of a font installed now only from the
# next login on, as boxes until then. The program's own windows show it at once.
is_installed fonts-wqy-microhei && font_was_there=1 || font_was_there=0
install_missing "${program_packages[@]}"

# A folder of its own: the developers' build/ keeps its tests.
build build-run -DPERIVANE_TESTS=OFF
[[ -e shop/db/calvessa.db ]] || build-run/bin/perivane-setup shop "$@"

if ((!font_was_there)); then
    echo "The Chinese font has just been installed. The desktop draws the window titles in it from the next login on;" \
        "until then they may show boxes." >&2
fi
cd shop
exec ../build-run/bin/perivane
