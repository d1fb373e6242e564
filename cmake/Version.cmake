# The version has one source, project(Lumavo VERSION ...): --version, the man page, the AppStream
# release and the package all take it from here.
# The day that version was released, for the AppStream release and the package's changelog;
# change it together with the version.
set(LUMAVO_RELEASE_DATE "2026-12-26")

configure_file(cmake/LumavoVersion.h.in "${CMAKE_BINARY_DIR}/generated/LumavoVersion.h" @ONLY)
target_include_directories(lumavo PRIVATE "${CMAKE_BINARY_DIR}/generated")
