# The CMake package's files, TAMRIK_PACKAGE_FILES: find_package(Tamrik) in any CMake 3.19 or newer
# project, on any target (the version file takes no pointer size: what runs is tamrik-cli on the
# build machine, never code of the target).
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamrikConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
set(TAMRIK_PACKAGE_FILES
    ${CMAKE_CURRENT_LIST_DIR}/TamrikConfig.cmake
    ${CMAKE_CURRENT_LIST_DIR}/TamrikFontTable.cmake
    ${CMAKE_CURRENT_LIST_DIR}/TamrikWriteHeader.cmake
    ${PROJECT_BINARY_DIR}/TamrikConfigVersion.cmake)
