# WebAssembly with Debian's emscripten, for node and for web pages alike.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The linker runs JavaScript tools that need node's own modules.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# Nothing in the core throws, and code built for exceptions calls out of the
# module around every call that could: only the scene driver, which reports
# failures by exceptions, is built for them (see tools/).
add_link_options(-sALLOW_MEMORY_GROWTH=1)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
