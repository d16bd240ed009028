#!/usr/bin/env bash
# Plays a new player's first hour and keeps four of its screenshots for the README, in docs/pictures/.
# Usage: tools/readme-pictures.sh [BUILD_FOLDER]    (build/dev by default)
set -euo pipefail
source=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source/build/dev}
pictures=(48-doubled 08-first-ability 29-new-capo 22-battle-map)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"
cd "$work"
if ! "$build/corvado-drive" --data "$work/data" --size 540x1080 "$source/tests/play/first-hour.play" >play.log 2>&1; then
    tail -n 20 play.log >&2
    exit 1
fi
for picture in "${pictures[@]}"; do
    cp "$picture.png" "$source/docs/pictures/$picture.png"
done
