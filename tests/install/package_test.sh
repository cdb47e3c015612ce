#!/usr/bin/env bash
# Makes the Debian package from a finished Release build and checks it as a
# user meets it: lintian finds no error nor warning; apt-get installs it; the
# installed programs run and the window shows under Xvfb; removing the package
# leaves no file of it behind and no package that it brought in. Installing
# needs root; as another user only the package and lintian are checked.
# usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/checks.sh"

rm -f "$build"/fringolab_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/fringolab_*_"$(dpkg --print-architecture)".deb)
check "cpack made $(basename "$deb")" test -f "$deb"
[ -f "$deb" ] || finish package
version=$(dpkg-deb -f "$deb" Version)

# Errors and warnings fail. Lintian's notes stay: the binaries are built
# with the project's own flags (no _FORTIFY_SOURCE, lazy binding) and keep
# their .comment section.
check "lintian reports no error and no warning" lintian_clean "$deb"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root"
    finish package
fi

export DEBIAN_FRONTEND=noninteractive
purge() {
    if dpkg-query -W -f='${Status}' fringolab 2>/dev/null | grep -q 'installed\|config-files'; then
        quietly apt-get purge -y -q -o DPkg::Lock::Timeout=300 fringolab
    fi
}
# A run that was cut short left its installation behind; start from none.
purge
trap purge EXIT
packages_before=$(dpkg-query -W -f='${Package} ${Status}\n' | sort)

check "apt-get installs the package" quietly apt-get install -y -q -o DPkg::Lock::Timeout=300 --no-install-recommends "$deb"
installed_files=$(dpkg-query -L fringolab 2>/dev/null || true)

check "the installed fringolab-scene runs" \
    test "$(/usr/bin/fringolab-scene --version | head -n 1)" = "fringolab-scene $version"
check "the manual pages are found" quietly man -w fringolab fringolab-scene

# The icon is the installed one, found by its name in the icon theme.
check "the installed fringolab shows its window with its icon under Xvfb" \
    window_shown --icon /usr/bin/fringolab

check "apt-get removes the package" quietly apt-get purge -y -q -o DPkg::Lock::Timeout=300 fringolab

# dpkg keeps a folder that another package also owns; every other folder
# and every file of the package must be gone.
leftovers() {
    local path
    while IFS= read -r path; do
        [ -n "$path" ] && [ "$path" != "/." ] || continue
        if [ -d "$path" ] && [ ! -L "$path" ]; then
            dpkg-query -S "$path" >/dev/null 2>&1 || echo "$path"
        elif [ -e "$path" ] || [ -L "$path" ]; then
            echo "$path"
        fi
    done <<<"$installed_files"
}
left=$(leftovers)
[ -z "$left" ] || echo "left behind: $left"
check "nothing of the package is left behind" test -z "$left"
check "no other package was added or removed" \
    test "$(dpkg-query -W -f='${Package} ${Status}\n' | sort)" = "$packages_before"
finish package
