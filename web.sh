#!/usr/bin/env bash
# Installs what is missing and builds Fringolab's web page into
# build/wasm/web/site: open index.html there, or serve the folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps web

cmake --preset wasm >/dev/null
cmake --build --preset wasm --target fringolab-web
echo "Fringolab's web page: build/wasm/web/site/index.html (open it, or serve it: python3 -m http.server -d build/wasm/web/site)"
