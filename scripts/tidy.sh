#!/usr/bin/env bash
# Runs clang-tidy over the program's sources, its tests and its benchmark, or over the files or folders given. build/
# must have been configured with the tests. Version 16, because Debian's default one cannot read GCC 12's <ranges>.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || set -- src tests bench
# A file at a time and the largest first, so that no core is left with a long one at the end. Clang's -Wconversion also
# judges signedness, which GCC's leaves to -Wsign-conversion; the build's warnings are GCC's.
find "$@" -name '*.cpp' -printf '%s\t%p\0' | sort -z -rn | cut -z -f2 |
    xargs -0 -P "${JOBS:-$(nproc)}" -n 1 clang-tidy-16 -p build --quiet --extra-arg=-Wno-error \
        --extra-arg=-Wno-sign-conversion --extra-arg=-fno-caret-diagnostics
