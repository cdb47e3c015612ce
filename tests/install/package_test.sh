#!/usr/bin/env bash
# Makes the Debian package from a finished Release build and checks it as a
# user meets it: lintian finds no error nor warning; apt-get installs it; the
# installed programs run and the window shows under Xvfb; removing the package
# leaves no file of it behind and no package that it brought in. Installing
# needs root; as another user only the package and lintian are checked.
# usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
passed=0
failed=0

check() { # DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@"; then
        echo "PASS: $description"
        passed=$((passed + 1))
    else
        echo "FAIL: $description"
        failed=$((failed + 1))
    fi
}

# Runs a command, showing its output only when it fails.
quietly() {
    local output status=0
    output=$("$@" 2>&1) || status=$?
    [ "$status" -eq 0 ] || printf '%s\n' "$output"
    return "$status"
}

finish() {
    echo "package: $passed passed, $failed failed"
    if [ "$failed" -eq 0 ]; then exit 0; fi
    exit 1
}

rm -f "$build"/fringolab_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/fringolab_*_"$(dpkg --print-architecture)".deb)
check "cpack made $(basename "$deb")" test -f "$deb"
[ -f "$deb" ] || finish
version=$(dpkg-deb -f "$deb" Version)

# Errors and warnings fail. Lintian's notes stay: the binaries are built
# with the project's own flags (no _FORTIFY_SOURCE, lazy binding) and keep
# their .comment section.
lintian_report=$(mktemp)
lintian --fail-on error,warning "$deb" >"$lintian_report" 2>&1 && lintian_status=0 || lintian_status=$?
sed 's/^/  lintian: /' "$lintian_report"
rm -f "$lintian_report"
check "lintian reports no error and no warning" test "$lintian_status" -eq 0

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing the package needs root"
    finish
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

window_shown() {
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        /usr/bin/fringolab 2>/dev/null &
        program=$!
        shown=1
        for attempt in $(seq 100); do
            if xwininfo -name Fringolab 2>/dev/null | grep -q "Map State: IsViewable"; then
                # The installed icon, found by its name in the icon theme.
                xprop -name Fringolab _NET_WM_ICON | grep -q "Icon (" && shown=0
                break
            fi
            kill -0 "$program" 2>/dev/null || break
            sleep 0.2
        done
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        exit "$shown"'
}
check "the installed fringolab shows its window with its icon under Xvfb" window_shown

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
finish
