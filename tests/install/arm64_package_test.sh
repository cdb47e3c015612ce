#!/usr/bin/env bash
# Makes the ARM64 Debian package from a finished cross build and checks it
# without an ARM64 machine: it is for arm64, apt finds every package it
# depends on for arm64, it holds the same files as the native package,
# lintian finds no error nor warning, and its programs, unpacked, run under
# qemu-user with Debian's arm64 libraries, the window under Xvfb.
# usage: arm64_package_test.sh ARM64_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
native_build=$(realpath "$2")
source "$(dirname "$0")/checks.sh"

rm -f "$build"/fringolab_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/fringolab_*_arm64.deb)
check "cpack made $(basename "$deb")" test -f "$deb"
[ -f "$deb" ] || finish "arm64 package"
version=$(dpkg-deb -f "$deb" Version)

check "the package is for arm64" test "$(dpkg-deb -f "$deb" Architecture)" = arm64

# The Qt libraries come from reading the programs, so they show that
# dpkg-shlibdeps read the arm64 binaries; apt's simulation shows that every
# dependency has an arm64 package.
depends=$(dpkg-deb -f "$deb" Depends)
echo "  Depends: $depends"
names_the_qt_libraries() {
    local library
    for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6; do
        grep -Eq "(^|, )$library \(" <<<"$depends" || { echo "  no $library"; return 1; }
    done
}
check "Depends names the Qt libraries that the programs link" names_the_qt_libraries
check "apt resolves every dependency for arm64" \
    quietly apt-get install --simulate --no-install-recommends "$deb"

native_package() { compgen -G "$native_build/fringolab_*_$(dpkg --print-architecture).deb"; }
native_package >/dev/null || (cd "$native_build" && cpack -G DEB >/dev/null)
native_deb=$(native_package)
files() { dpkg-deb --fsys-tarfile "$1" | tar -t | sort; }
same_files() { diff <(files "$native_deb") <(files "$deb"); }
check "the package holds the same files as $(basename "$native_deb")" same_files

# The same notes stay as for the native package.
check "lintian reports no error and no warning" lintian_clean "$deb"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
bin=$unpacked/usr/bin
first_line() { "$@" | head -n 1; }
check "the packaged fringolab-scene runs under qemu-aarch64" \
    test "$(first_line qemu-aarch64 "$bin/fringolab-scene" --version)" = "fringolab-scene $version"
check "the packaged fringolab runs under qemu-aarch64" \
    test "$(first_line env QT_QPA_PLATFORM=offscreen qemu-aarch64 "$bin/fringolab" --version)" = "fringolab $version"
check "the packaged fringolab shows its window under qemu-aarch64 and Xvfb" \
    window_shown qemu-aarch64 "$bin/fringolab"
finish "arm64 package"
