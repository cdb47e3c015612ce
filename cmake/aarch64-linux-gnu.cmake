# ARM64 Linux with Debian's cross compiler. The libraries come from Debian's
# arm64 packages (multiarch). The programs are linked statically so that
# qemu-user runs them without a target root, and CTest runs them through it;
# with FRINGOLAB_LINK_SHARED they are linked to Debian's arm64 shared
# libraries instead, as the Debian package needs, and qemu-user finds those
# and their loader in the host's multiarch folders.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FRINGOLAB_LINK_SHARED)
if(NOT FRINGOLAB_LINK_SHARED)
  set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
  set(ZLIB_USE_STATIC_LIBS ON)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# The host's own programs, the target's libraries and headers; pkg-config
# answers for the arm64 libraries.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
