#!/usr/bin/env bash
# Formats all C++ sources in place, or with --check only reports those that need it. Version 14, Debian 12's: another
# one lays some lines out differently.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
find . \( -path './build*' -o -path ./shop \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 20 clang-format-14 "${mode[@]}"
