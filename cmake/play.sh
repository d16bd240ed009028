#!/usr/bin/env bash
# Usage: play.sh DRIVER SCRIPT FOLDER [OPTION...]
# Plays one script on a fresh data folder inside FOLDER, which is kept afterwards with its screenshots and log. Any
# OPTION goes to the driver after the script's own, as the tour's language and size do.
# A line "# save: NAME" in the script starts it from a copy of tests/saves/NAME, and "# options: ..." goes to the driver.
# "# save: NAME OTHER" copies OTHER over NAME, so that a few files can be changed for one script.
# A line "# restart" closes the game there and opens it again on the same data folder, as a player does. Options after
# it, "# restart --zone Pacific/Kiritimati", take the place of the same options from then on. "# restart --reboot"
# restarts the machine as well: that run alone starts on a boot clock that counts again from nothing.
set -euo pipefail
driver=$1 script=$2 folder=$3
shift 3

save=$(sed -n 's/^# save: *//p' "$script")
read -ra options <<<"$(sed -n 's/^# options: *//p' "$script")"
options+=("$@")
runs=$(($(grep -cE '^# restart( +--.*)? *$' "$script" || true) + 1))
mapfile -t restarts < <(sed -nE 's/^# restart( +(--.*))? *$/\2/p' "$script")

# Two runs of one script (two test runs over the same build) would share the folder: the second would empty it under
# the first, whose server then finds its database gone. The second waits for the first instead.
mkdir -p "$folder"
exec 9>"$folder/.playing"
flock 9

rm -rf "$folder/data"
mkdir -p "$folder/data"
for name in $save; do
    cp -r "$(dirname "$0")/../tests/saves/$name/." "$folder/data"
done
here=$(cd "$(dirname "$script")" && pwd)
cd "$folder"
if ((runs == 1)); then
    exec "$driver" --data "$folder/data" "${options[@]}" "$script"
fi

# Each run plays its own part; the lines of the other parts become empty comments, so errors name the script's lines.
# A part lies beside the screenshots, so its includes name the script's own folder. Later runs go on from the clock
# where the last one stopped, so they drop a "--now".
for ((run = 1; run <= runs; run++)); do
    if ((run == 2)); then
        later=()
        for ((i = 0; i < ${#options[@]}; i++)); do
            if [[ ${options[i]} == --now ]]; then
                ((++i))
            else
                later+=("${options[i]}")
            fi
        done
        options=("${later[@]}")
    fi
    reboot=()
    if ((run > 1)); then
        read -ra given <<<"${restarts[run - 2]}"
        changes=()
        for option in "${given[@]}"; do
            if [[ $option == --reboot ]]; then
                reboot=(--reboot)
            else
                changes+=("$option")
            fi
        done
        for ((c = 0; c + 1 < ${#changes[@]}; c += 2)); do
            kept=()
            for ((i = 0; i < ${#options[@]}; i++)); do
                if [[ ${options[i]} == "${changes[c]}" ]]; then
                    ((++i))
                else
                    kept+=("${options[i]}")
                fi
            done
            options=("${kept[@]}" "${changes[c]}" "${changes[c + 1]}")
        done
    fi
    part="$folder/$(basename "$script" .play)-run$run.play"
    awk -v run="$run" -v here="$here" '
        /^# restart( +--.*)? *$/ { part++; print "#"; next }
        part + 1 != run { print "#"; next }
        /^include [^\/]/ { print "include " here "/" substr($0, 9); next }
        { print }' "$script" >"$part"
    "$driver" --data "$folder/data" "${options[@]}" "${reboot[@]}" "$part"
done
