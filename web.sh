#!/usr/bin/env bash
# Installs what is missing and builds Fringolab's web page into build/web/site:
# open build/web/site/index.html from the folder, or serve the folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps

# emscripten's linker runs node, which finds its parser among Debian's modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web
echo "Fringolab's web page: build/web/site/index.html (open it, or serve it: python3 -m http.server -d build/web/site)"
