#!/usr/bin/env bash
# Installs what is missing, builds every test and runs them: first the core
# under the address and undefined-behaviour sanitizers, then the whole
# Release build, GUI tests included.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

cmake --preset debug-asan >/dev/null
cmake --build --preset debug-asan
ctest --preset debug-asan -j2

cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j2

# The Debian package, made from the Release build: lintian, and as root
# install, start, remove.
tests/install/package_test.sh build/release
