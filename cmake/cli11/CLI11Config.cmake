# CLI11 for the cross builds (MinGW-w64, emscripten). It is header-only, but Debian's config
# names /usr/include, which would put the Linux headers before the target's own: the cross
# compiler gets a copy of the CLI folder alone.
if(NOT TARGET CLI11::CLI11)
    set(_tamrik_cli11 ${CMAKE_BINARY_DIR}/cli11/include)
    file(COPY /usr/include/CLI DESTINATION ${_tamrik_cli11})
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_tamrik_cli11})
endif()
set(CLI11_FOUND TRUE)
