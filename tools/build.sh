#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds both targets:
# build/x64 (tests run from here) and build/x86. Quiet when nothing changed; on a
# failed build prints the compiler's errors and exits non-zero.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc)
for target in x64 x86; do
    dir="$root/build/$target"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$target.cmake" >/dev/null
    fi
    if ! cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1; then
        grep -E -A6 'error|FAILED|CMake Error' "$dir/build.log" | head -150 >&2
        echo "build of $target failed (full log: $dir/build.log)" >&2
        exit 1
    fi
done
