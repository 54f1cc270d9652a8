#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds both targets:
# build/x64 (tests run from here) and build/x86.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc)
for target in x64 x86; do
    dir="$root/build/$target"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" >/dev/null
    fi
    cmake --build "$dir" -j "$jobs" | grep -v '^\[' || true
    [ "${PIPESTATUS[0]}" = 0 ] || { echo "build of $target failed" >&2; exit 1; }
done
