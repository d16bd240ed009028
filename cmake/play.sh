#!/usr/bin/env bash
# Usage: play.sh DRIVER SCRIPT FOLDER
# Plays one script on a fresh data folder inside FOLDER, which is kept afterwards with its screenshots and log.
# A line "# save: NAME" in the script starts it from a copy of tests/saves/NAME, and "# options: ..." goes to the driver.
set -euo pipefail
driver=$1 script=$2 folder=$3

save=$(sed -n 's/^# save: *//p' "$script")
read -ra options <<<"$(sed -n 's/^# options: *//p' "$script")"

rm -rf "$folder/data"
mkdir -p "$folder/data"
if [[ -n $save ]]; then
    cp -r "$(dirname "$0")/../tests/saves/$save/." "$folder/data"
fi
cd "$folder"
exec "$driver" --data "$folder/data" "${options[@]}" "$script"
