# The manual page lumavo(1), written at build time by a small tool from the command line's
# declaration, the same one that makes --help, and compressed as Debian installs manual pages.
add_executable(lumavo_man_page tools/lumavo_man_page.cpp)
target_link_libraries(lumavo_man_page PRIVATE lumavo_app)

find_program(LUMAVO_GZIP gzip REQUIRED)
set(_lumavo_man_dir "${CMAKE_BINARY_DIR}/man")
add_custom_command(
  OUTPUT "${_lumavo_man_dir}/lumavo.1" "${_lumavo_man_dir}/lumavo.1.gz"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_lumavo_man_dir}"
  COMMAND lumavo_man_page "${_lumavo_man_dir}/lumavo.1" "${PROJECT_VERSION}" "${LUMAVO_RELEASE_DATE}"
  COMMAND "${LUMAVO_GZIP}" -9 -n -f -k "${_lumavo_man_dir}/lumavo.1"
  DEPENDS lumavo_man_page
  COMMENT "Writing the manual page from the command line's declaration"
  VERBATIM)
add_custom_target(lumavo_man ALL DEPENDS "${_lumavo_man_dir}/lumavo.1.gz")
install(FILES "${_lumavo_man_dir}/lumavo.1.gz" DESTINATION share/man/man1)
