#!/usr/bin/env bash
# Installs what is missing, builds, then runs the product under Wine.
# run.sh: starts the workbench (Velquarin.exe) with the example library beside it.
# run.sh SCRIPT [ARGS]: runs that script through the script runner and prints its log.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh"
if [ $# -eq 0 ]; then
    exec "$root/tools/winrun" "$root/build/x64/bin/Velquarin.exe"
fi
script=$1
shift
case "$script" in /*) ;; *) script="$PWD/$script" ;; esac
exec "$root/tools/winrun" "$root/build/x64/bin/run-script.exe" "Z:$script" "$@"
