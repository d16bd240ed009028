#!/usr/bin/env bash
# Installs what is missing and runs every check and test. Options go to the last ctest: try -R idle.
# With --soak first, the trials of tests/faults/ run their long loops. With --campaign first, it builds the game and
# only plays the campaign (tests/campaign/campaign.py, which takes the options that follow, such as --from).
set -euo pipefail
campaign=0
# The long loops outlast the ten minutes that the presets give a test: the random play's million inputs run in the
# one entry test-faults, more than an hour of it.
timeout=()
if [[ ${1-} == --soak ]]; then
    export CORVADO_SOAK=1
    timeout=(--timeout 14400)
    shift
elif [[ ${1-} == --campaign ]]; then
    campaign=1
    shift
fi
cd "$(dirname "$(readlink -f "$0")")"

step() {
    printf '\n== %s (at %d s)\n' "$1" "$SECONDS"
}

tools/setup.sh

step "Format"
find src tests tools bench cmake \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run --Werror

step "Build"
cmake --preset release --log-level=WARNING
cmake --build --preset release

if ((campaign)); then
    step "Campaign"
    exec /usr/bin/python3 tests/campaign/campaign.py --drive build/release/corvado-drive "$@"
fi

step "clang-tidy"
/usr/bin/python3 tools/tidy.py build/release

# Of the game's own tests only the random play runs here, from an early, a middle and a late save, for the sake of
# time; `cmake --build --preset sanitize` builds all of them.
step "Engine, platform and random play under the sanitizers"
cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize --target test-engine test-platform test-wire test-faults
ctest --preset sanitize --parallel "$(nproc)" --tests-regex '^test-(engine|platform|wire)$'
build/sanitize/test-faults --gtest_brief=1 \
    --gtest_filter='Saves/*/plays_chapter_1:Saves/*/hollywoodnormal:Saves/*/chapter_44'

step "Tests"
ctest --preset release --parallel "$(nproc)" --no-tests=error "${timeout[@]}" "$@"
