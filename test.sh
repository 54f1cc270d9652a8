#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs every test of the
# x86_64 build under Wine with Xvfb. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh"
cd "$root/build/x64"
ctest --output-on-failure -j 2 "$@"
