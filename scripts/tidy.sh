#!/usr/bin/env bash
# Runs clang-tidy over the program's sources, its tests and its benchmark, or over the files or folders given. build/
# must have been configured with the tests. Version 16, because Debian's default one cannot read GCC 12's <ranges>.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- src tests bench
find "$@" -name '*.cpp' -print0 |
    xargs -0 -P "${JOBS:-$(nproc)}" -n 4 clang-tidy-16 -p build --quiet --extra-arg=-Wno-error \
        --extra-arg=-fno-caret-diagnostics
