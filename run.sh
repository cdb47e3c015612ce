#!/usr/bin/env bash
# Installs what is missing, builds Fringolab in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release --target fringolab
exec build/release/src/gui/fringolab "$@"
