# The AppStream metadata, by which software centres list Lumavo. Its release is the project's
# version; its screenshots are the README's, published under WEB_SCREENSHOTS.
set(WEB_SCREENSHOTS "https://lumavo.example/screenshots" CACHE STRING
    "Where the README's pictures (docs/*.png) are published, for the AppStream screenshots")
set(LUMAVO_APPSTREAM_ID "example.lumavo.Lumavo")

# An address may hold '&', which XML writes as an entity.
foreach(_name WEB_SCREENSHOTS WEB_CONTACT WEB_APP_STORE)
  string(REPLACE "&" "&amp;" LUMAVO_XML_${_name} "${${_name}}")
endforeach()
set(LUMAVO_METAINFO "${CMAKE_BINARY_DIR}/generated/${LUMAVO_APPSTREAM_ID}.metainfo.xml")
configure_file(assets/lumavo.metainfo.xml.in "${LUMAVO_METAINFO}" @ONLY)
install(FILES "${LUMAVO_METAINFO}" DESTINATION share/metainfo)
