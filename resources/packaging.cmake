# Installing the program and its Debian package:
#   cmake --preset release && cmake --build --preset release --target package
# (scripts/package does both). The package installs under /usr; what the desktop needs besides
# the two programs (menu entry, icon, the .zyp file type, manual pages) comes from this folder.
# Fonts and Qt come from Debian as dependencies, never as copies.

include(GNUInstallDirs)

set(ZYP_MAINTAINER "ZYP-tool maintainers <maintainers@users.noreply.c-seed-717c092a.example>")
set(ZYP_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zyp-tool)
set(_zyp_generated ${CMAKE_CURRENT_BINARY_DIR}/packaging)

install(TARGETS zyp-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ZYP_BUILD_APP)
  install(TARGETS zyp-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop/zyp-tool.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop/zyp-tool.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/desktop/zyp-tool.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${ZYP_PACKAGE_DOC_DIR})
# The manual page points here for the options it only names; the pictures keep their links.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md DESTINATION ${ZYP_PACKAGE_DOC_DIR})
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/docs/screenshot.png
              ${CMAKE_CURRENT_SOURCE_DIR}/docs/device-window.png
        DESTINATION ${ZYP_PACKAGE_DOC_DIR}/docs)

# Manual pages and the changelog go in gzipped at the highest level and without a time stamp,
# as Debian wants them.
function(zyp_gzipped template output destination)
  configure_file(${template} ${_zyp_generated}/${output} @ONLY)
  add_custom_command(
    OUTPUT ${_zyp_generated}/${output}.gz
    COMMAND gzip -9nf -k ${_zyp_generated}/${output}
    DEPENDS ${_zyp_generated}/${output}
    VERBATIM)
  list(APPEND ZYP_GZIPPED ${_zyp_generated}/${output}.gz)
  set(ZYP_GZIPPED ${ZYP_GZIPPED} PARENT_SCOPE)
  install(FILES ${_zyp_generated}/${output}.gz DESTINATION ${destination})
endfunction()
zyp_gzipped(resources/man/zyp-tool.1.in zyp-tool.1 ${CMAKE_INSTALL_MANDIR}/man1)
zyp_gzipped(resources/man/zyp-check.1.in zyp-check.1 ${CMAKE_INSTALL_MANDIR}/man1)
zyp_gzipped(resources/debian/changelog.in changelog ${ZYP_PACKAGE_DOC_DIR})
add_custom_target(zyp_gzipped_docs ALL DEPENDS ${ZYP_GZIPPED})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zyp-tool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZYP_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "ZYP-tool")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for drawing and testing computer networks")
set(CPACK_PACKAGE_DESCRIPTION
    "Students draw a small network on a canvas (PCs, servers, switches,\n"
    "routers, a WAN port), configure the devices and test the network with\n"
    "ping, a simulated web browser and an IP table. All text in the program\n"
    "is Dutch. The package also holds zyp-check, which runs the same\n"
    "simulation on project files from the command line and grades a class.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the programs link; the fonts the window asks for by name do not
# show there: Inter for the interface, DejaVu Sans Mono as the monospace font for addresses.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, fonts-dejavu-core")
# Qt's Dutch texts for the file dialogs (without them the dialogs are English), and the tools
# whose triggers register the file type and the menu entry's claim on it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
