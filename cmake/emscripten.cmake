# Building for the browser with Debian's emscripten; the tests run the same WebAssembly under
# node.

# Build-time and test runs go through node (scripts/node-run.sh); set before the platform file,
# which would take node itself.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/node-run.sh)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Errors reach the error box as C++ exceptions, which emscripten does not catch by default.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# Pastes of many megabytes: the memory grows instead of the program aborting.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sALLOW_MEMORY_GROWTH=1")

# The linker's JavaScript steps need Debian's acorn, which a node from elsewhere (NodeSource)
# does not look for in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# Forced: a build folder configured before keeps no stale path to it.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/cli11 CACHE PATH "CLI11 for the cross builds" FORCE)
