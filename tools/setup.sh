#!/usr/bin/env bash
# Installs those of the packages in packages.txt that are missing.
set -euo pipefail

mapfile -t packages < <(grep -Ev '^(#|$)' "$(dirname "$0")/packages.txt")

is_debian_12() {
    [[ -r /etc/os-release ]] && (source /etc/os-release && [[ ${ID-} == debian && ${VERSION_ID-} == 12 ]])
}

if ! is_debian_12; then
    echo "This is not Debian 12, so nothing is installed for you. Corvado needs this system's equivalents of:" >&2
    echo "${packages[*]}" | fold -s -w 100 >&2
    missing=()
    for program in clang++-19 cmake ninja mold pkg-config abc2midi fluidsynth sox /usr/bin/python3; do
        command -v "$program" >/dev/null || missing+=("$program")
    done
    # The bake draws the pictures with librsvg, loaded into Python.
    /usr/bin/python3 -c 'import ctypes; ctypes.CDLL("librsvg-2.so.2")' 2>/dev/null || missing+=(librsvg-2.so.2)
    if ((${#missing[@]})); then
        echo "These are missing: ${missing[*]}" >&2
        exit 1
    fi
    exit 0 # CMake names any library that is missing.
fi

missing=()
installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
for package in "${packages[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing missing Debian packages${as_root:+ with sudo}: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
