# find_package(Tamrik): tamrik-cli, the program that runs on the build machine, and
# tamrik_font_table(), which makes a segment table header at build time (TamrikFontTable.cmake).
if(CMAKE_VERSION VERSION_LESS 3.19)
    set(Tamrik_FOUND FALSE)
    set(Tamrik_NOT_FOUND_MESSAGE "tamrik_font_table needs CMake 3.19 or newer (interface "
                                 "libraries with sources)")
    return()
endif()

# The program beside this package first (bin/ of the prefix on Linux, the folder above on
# Windows), then PATH. It runs on the build machine, so a cross toolchain's root path (its
# sysroot and find modes) must never hide it. -DTAMRIK_CLI=... names another one.
find_program(TAMRIK_CLI NAMES tamrik-cli
    PATHS "${CMAKE_CURRENT_LIST_DIR}/../../../bin" "${CMAKE_CURRENT_LIST_DIR}/.."
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    DOC "tamrik-cli, run on the build machine to write the segment table headers")
find_program(TAMRIK_CLI NAMES tamrik-cli NO_CMAKE_FIND_ROOT_PATH)
if(NOT TAMRIK_CLI)
    set(Tamrik_FOUND FALSE)
    set(Tamrik_NOT_FOUND_MESSAGE "tamrik-cli not found: install it, put it on PATH or set "
                                 "TAMRIK_CLI to it")
    return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/TamrikFontTable.cmake")
