#!/usr/bin/env bash
# Both programs answer --help and --version without a display, the version is
# the project's, and the desktop program refuses arguments it does not know.
# usage: command_line_test.sh FRINGOLAB FRINGOLAB_SCENE VERSION
set -uo pipefail
fringolab=$1 scene=$2 version=$3
failures=0

# expect EXIT_CODE STDOUT_FIRST_LINE STDERR_PATTERN -- COMMAND...
# An empty pattern expects nothing at all on stderr.
expect() {
    local code=$1 first=$2 error=$3
    shift 4
    local out err actual
    out=$(mktemp) err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@" >"$out" 2>"$err"
    actual=$?
    local stderr_ok=1
    if [ -z "$error" ]; then
        [ -s "$err" ] && stderr_ok=0
    else
        grep -q -e "$error" "$err" || stderr_ok=0
    fi
    if [ "$actual" -ne "$code" ] || [ "$(head -n 1 "$out")" != "$first" ] || [ "$stderr_ok" -eq 0 ]; then
        echo "FAIL: $* exited $actual (expected $code)"
        echo "  stdout: $(head -n 3 "$out")"
        echo "  stderr: $(head -n 3 "$err")"
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

# Help and version must not need a Qt platform, nor a display.
expect 0 "fringolab $version" '' -- env -u QT_QPA_PLATFORM "$fringolab" --version
expect 0 "fringolab-scene $version" '' -- "$scene" --version
expect 0 "usage: fringolab [--help | --version | LINK]" '' -- env -u QT_QPA_PLATFORM "$fringolab" --help
expect 0 "usage: fringolab [--help | --version | LINK]" '' -- env -u QT_QPA_PLATFORM "$fringolab" -h
expect 0 "usage: fringolab-scene --out DIR [--language CODE] [EVENT ...]" '' -- "$scene" --help
expect 2 "" 'unexpected argument "--versio"' -- "$fringolab" --versio
expect 2 "" 'unexpected argument "--help"' -- "$fringolab" --help --version
expect 2 "" 'unexpected argument "picture.png"' -- "$fringolab" -platform offscreen picture.png

[ "$failures" -eq 0 ] || exit 1
