# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix compilers: the win32
# thread model's libstdc++ (GCC 12) has no std::mutex, which GoogleTest needs. Everything is
# linked statically (libstdc++, libgcc, winpthread), so the programs import system DLLs only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAMRIK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAMRIK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAMRIK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TAMRIK_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAMRIK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# The shipped programs carry no symbols: a fraction of the size.
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-s")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Header-only CLI11 (tamrik-cli) from Debian's package, without the rest of /usr/include.
# Forced: a build folder configured before keeps no stale path to it.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/cli11 CACHE PATH "CLI11 for the cross builds" FORCE)

# Tests and other build-time runs of a Windows program go through Wine (Debian's wine64).
find_program(TAMRIK_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TAMRIK_WINE64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
endif()
