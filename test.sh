#!/usr/bin/env bash
# Installs what is missing, builds every test and runs them, stage by stage:
# the core under the address and undefined-behaviour sanitizers, the fuzz
# targets for a short while each, the whole Release build with the GUI, the
# core on ARM64 under qemu-user, the WebAssembly scene driver under node, the
# Debian packages, the web page in Chromium, and random sessions played on
# every build. Prints how long each stage took, also when one fails.
set -euo pipefail
cd "$(dirname "$0")"

stage_times=()
stage() { # NAME FUNCTION
  local started=$SECONDS
  echo "== $1"
  current_stage=$1
  "$2"
  stage_times+=("$(printf '%5d s  %s' $((SECONDS - started)) "$1")")
  current_stage=""
}
report_times() {
  local status=$?
  echo "== Time per stage"
  printf '%s\n' "${stage_times[@]}"
  [ -z "${current_stage:-}" ] || echo "   (failed: $current_stage)"
  printf '%5d s  in all\n' "$SECONDS"
  exit "$status"
}
trap report_times EXIT

install_packages() { scripts/install-deps test; }

sanitized_core() {
  cmake --preset debug-asan >/dev/null
  cmake --build --preset debug-asan
  ctest --preset debug-asan -j2
}

# Every way in, fuzzed for 25 seconds from its seed inputs: a crash or a
# failed check fails the stage and leaves the input in build/fuzz/findings/.
fuzz_targets() { scripts/fuzz --from-seeds --seconds 25; }

release_build() {
  cmake --preset release >/dev/null
  cmake --build --preset release
  ctest --preset release -j2
}

# Cross-built: the core's tests and golden pictures under qemu-user.
arm64_core() {
  cmake --preset aarch64 >/dev/null
  cmake --build --preset aarch64
  ctest --preset aarch64 -j2
}

# The scene driver under node draws the same golden pictures and answers the
# scene driver's tests as the native one. Its C library knows no character set
# but UTF-8, so the test of an 8-bit locale's save is left out. Then the
# extended operations there against the stored x87 results.
webassembly_driver() {
  cmake --preset wasm >/dev/null
  cmake --build --preset wasm --target fringolab-scene extended-table-check
  FRINGOLAB_SCENE_COMMAND="node --no-experimental-fetch $PWD/build/wasm/tools/fringolab-scene.js" \
    build/release/tests/window_tests \
    --gtest_filter='Scenes/GoldenPictures.*:SceneDriver.*:-SceneDriver.SavesInTheCharacterSetOfItsLocale'
  node --no-experimental-fetch build/wasm/tools/extended-table-check.js tests/data/extended_operations.txt
}

# Made from the Release build: lintian, and as root install, start, remove.
native_package() { tests/install/package_test.sh build/release; }

# Cross-built against Debian's arm64 Qt: its dependencies, its files against
# the native package's, lintian, and its programs under qemu-user.
arm64_package() {
  cmake --preset aarch64-package >/dev/null
  cmake --build --preset aarch64-package
  tests/install/arm64_package_test.sh build/aarch64-package build/release
}

# Compiled to WebAssembly and driven in Chromium; its pictures, states and
# files are compared with those of the scene driver built above.
web_page() {
  ./web.sh
  (cd tests/web && npm ci --no-audit --no-fund --silent && npm test)
}

# Random user sessions from a fixed seed on the scene drivers built above
# (native, ARM64 under qemu-user, WebAssembly under node) and in the page:
# every picture, state and saved file must be the native driver's.
random_sessions() { scripts/random-sessions --seed 1 --sessions 50; }

stage "Installing packages" install_packages
stage "Core with sanitizers" sanitized_core
stage "Fuzz targets" fuzz_targets
stage "Release build with the GUI" release_build
stage "Core on ARM64 under qemu-user" arm64_core
stage "WebAssembly scene driver under node" webassembly_driver
stage "Debian package" native_package
stage "ARM64 Debian package" arm64_package
stage "Web page in Chromium" web_page
stage "Random sessions on every build" random_sessions
