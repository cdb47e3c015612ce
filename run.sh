#!/usr/bin/env bash
# Installs what building and running the desktop program needs, builds it in
# Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps run
cmake --preset desktop >/dev/null
cmake --build --preset desktop --target fringolab
exec build/desktop/src/gui/fringolab "$@"
