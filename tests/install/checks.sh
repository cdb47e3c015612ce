# What the package tests share: counted checks, lintian's verdict and
# starting the program's window under Xvfb. Sourced, not run.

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

# Runs lintian on a package, showing what it reports; errors and warnings fail.
lintian_clean() { # DEB
    local report status=0
    report=$(lintian --fail-on error,warning "$1" 2>&1) || status=$?
    [ -z "$report" ] || printf '%s\n' "$report" | sed 's/^/  lintian: /'
    return "$status"
}

finish() { # NAME
    echo "$1: $passed passed, $failed failed"
    if [ "$failed" -eq 0 ]; then exit 0; fi
    exit 1
}

# Starts COMMAND under Xvfb and succeeds once it shows the Fringolab window;
# with --icon, only if that window carries an icon. Qt gets a runtime folder
# of its own, removed afterwards.
window_shown() { # [--icon] COMMAND...
    local want_icon=0 runtime status=0
    if [ "$1" = --icon ]; then
        want_icon=1
        shift
    fi
    runtime=$(mktemp -d)
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" WANT_ICON=$want_icon \
        xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        "$@" 2>/dev/null &
        program=$!
        shown=1
        for attempt in $(seq 150); do
            if xwininfo -name Fringolab 2>/dev/null | grep -q "Map State: IsViewable"; then
                if [ "$WANT_ICON" -eq 0 ] || xprop -name Fringolab _NET_WM_ICON | grep -q "Icon ("; then
                    shown=0
                fi
                break
            fi
            kill -0 "$program" 2>/dev/null || break
            sleep 0.2
        done
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        exit "$shown"' window_shown "$@" || status=$?
    rm -rf "$runtime"
    return "$status"
}
