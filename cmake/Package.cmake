# `make package` (the `package` target) builds lumavo_<version>_amd64.deb with CPack from what
# `cmake --install` installs: the binary, the icon, the desktop entry, the AppStream metadata, the
# manual page and, in /usr/share/doc/lumavo, the copyright, the changelog and the fonts' licences.
include(cmake/ManPage.cmake)
include(cmake/Metainfo.cmake)

set(LUMAVO_MAINTAINER "The Lumavo developers <packages@lumavo.example>" CACHE STRING
    "The package's maintainer, as \"Name <e-mail>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumavo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${LUMAVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LUMAVO_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "camera simulator that teaches exposure")
# CPack heads it with the summary.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Lumavo teaches how exposure settings shape a photograph. Through a simulated
viewfinder you look at a girl holding a spinning pinwheel, set the lighting,
the exposure mode, the aperture, shutter speed, ISO, tripod, distance and
focal length, and press the shutter. Lumavo renders the photo, with
background blur, motion blur, camera shake, brightness and grain, and shows
it with a critique that explains how to do better.
.
It is made for touch screens and runs on any Linux desktop; `lumavo render`
takes photos without a window, for worksheets.]=])
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its plugins at run time, unlinked, so shlibdeps cannot see them: the xcb platform
# (libqt6gui6), the SVG image format (libqt6svg6) and the multimedia backends (libqt6multimedia6).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6gui6, libqt6svg6, libqt6multimedia6")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian wants the package's copyright and its changelog, compressed as manual pages are.
execute_process(COMMAND date -u -R -d "${LUMAVO_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE LUMAVO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(_lumavo_package_dir "${CMAKE_BINARY_DIR}/package")
configure_file(assets/package/changelog.in "${_lumavo_package_dir}/changelog" @ONLY)
add_custom_command(
  OUTPUT "${_lumavo_package_dir}/changelog.gz"
  COMMAND "${LUMAVO_GZIP}" -9 -n -f -k "${_lumavo_package_dir}/changelog"
  DEPENDS "${_lumavo_package_dir}/changelog"
  VERBATIM)
add_custom_target(lumavo_changelog ALL DEPENDS "${_lumavo_package_dir}/changelog.gz")
install(FILES assets/package/copyright "${_lumavo_package_dir}/changelog.gz" DESTINATION share/doc/lumavo)

include(CPack)
