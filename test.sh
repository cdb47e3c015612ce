#!/usr/bin/env bash
# Installs what is missing, builds every test and runs them: first the core
# under the address and undefined-behaviour sanitizers, then the whole
# Release build, GUI tests included, then the core on ARM64 under qemu-user
# and the WebAssembly scene driver's golden pictures under node.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan
ctest --preset debug-asan -j2

cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j2

# ARM64, cross-built: the core's tests and golden pictures under qemu-user.
cmake --preset aarch64 >/dev/null
cmake --build --preset aarch64
ctest --preset aarch64 -j2

# WebAssembly: the scene driver under node draws the same golden pictures and
# answers the scene driver's tests as the native one. Its C library knows no
# character set but UTF-8, so the test of an 8-bit locale's save is left out.
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target fringolab-scene extended-table-check
FRINGOLAB_SCENE_COMMAND="node --no-experimental-fetch $PWD/build/wasm/tools/fringolab-scene.js" \
  build/release/tests/app_tests \
  --gtest_filter='Scenes/GoldenPictures.*:SceneDriver.*:-SceneDriver.SavesInTheCharacterSetOfItsLocale'
# The extended operations there against the stored x87 results.
node --no-experimental-fetch build/wasm/tools/extended-table-check.js tests/data/extended_operations.txt

# The Debian package, made from the Release build: lintian, and as root
# install, start, remove.
tests/install/package_test.sh build/release

# The same package for ARM64, cross-built against Debian's arm64 Qt: its
# dependencies, its files against the native package's, lintian, and its
# programs under qemu-user.
cmake --preset aarch64-package >/dev/null
cmake --build --preset aarch64-package
tests/install/arm64_package_test.sh build/aarch64-package build/release

# The web page, compiled to WebAssembly and driven in Chromium; its pictures,
# states and files are compared with those of the scene driver built above.
./web.sh
(cd tests/web && npm ci --no-audit --no-fund --silent && npm test)
