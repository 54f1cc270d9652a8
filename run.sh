#!/usr/bin/env bash
# Installs what is missing, builds, then runs the product under Wine.
# run.sh SCRIPT: runs that script through the script runner and prints its log.
# run.sh: runs the example script of the repository.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh"
script=${1:-$root/examples/hello.js}
case "$script" in /*) ;; *) script="$PWD/$script" ;; esac
shift || true
exec "$root/tools/winrun" "$root/build/x64/bin/run-script.exe" "Z:$script" "$@"
