# lumavo_check_web_address(NAME VALUE): stops the configuration unless VALUE is a plain http://
# or https:// address. The About screen hands these addresses to the system browser, and they
# are written into a C++ header, so anything else (another scheme, a local file, a quote, a
# space, a backslash) is refused here rather than trusted later.
#
# Also runs as a script, for the tests:
#   cmake -DWEB_ADDRESS_NAME=WEB_CONTACT -DWEB_ADDRESS=https://lumavo.example/contact -P CheckWebAddress.cmake
function(lumavo_check_web_address name value)
  set(_host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
  set(_path "[A-Za-z0-9._~:/?#@!$&'()*+,=%-]*")
  if(NOT value MATCHES "^https?://${_host}(:[0-9]+)?(/${_path})?$")
    message(FATAL_ERROR
      "${name} is not an http:// or https:// web address: \"${value}\". Give a full address "
      "such as https://lumavo.example/contact (lower-case scheme, a host name, and only characters "
      "that need no quoting: no spaces, quotes, backslashes or semicolons).")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  lumavo_check_web_address("${WEB_ADDRESS_NAME}" "${WEB_ADDRESS}")
endif()
