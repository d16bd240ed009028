#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a subshell, so that a relative --data still means what the caller meant.
(
    cd "$root"
    tools/setup.sh
    [[ -f build/release/build.ninja ]] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target corvado corvado-drive corvado-server
) >&2

exec "$root/build/release/corvado" "$@"
