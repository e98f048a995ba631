# What `cmake --install` puts in place, and what the Debian packages are made of (debian/*.install
# splits it in two): the window program with its desktop entry, icons, AppStream metainfo and
# manual page; tamrik-cli with its manual page, bash completion and the CMake package
# (share/cmake/Tamrik, where find_package looks under every prefix). tamrik-cli's files are the
# component tamrik-cli too, which the firmware tests install alone.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/package/files.cmake)

install(TARGETS tamrik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/tamrik.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(TARGETS tamrik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tamrik-cli)
install(FILES ${PROJECT_SOURCE_DIR}/man/tamrik-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT tamrik-cli)
install(FILES ${TAMRIK_PACKAGE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/cmake/Tamrik
    COMPONENT tamrik-cli)
install(FILES ${PROJECT_SOURCE_DIR}/resources/tamrik.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.tamrik.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/${size}x${size}/apps/tamrik.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/tamrik-cli.bash-completion
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tamrik-cli
    COMPONENT tamrik-cli)
