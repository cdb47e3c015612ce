# WebAssembly with Debian's emscripten, for node and for web pages alike.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
# The linker runs JavaScript tools that need node's own modules.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The scene driver reports failures by exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
