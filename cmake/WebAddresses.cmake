# The three addresses the About screen opens are build settings. The defaults lie under the
# reserved .example domain, so a build that was not given real addresses opens nothing real.
# Each is checked here, then written into a generated header that only the About screen reads.
include(${CMAKE_CURRENT_LIST_DIR}/CheckWebAddress.cmake)

set(WEB_CONTACT "https://lumavo.example/contact" CACHE STRING
    "Contact form, opened by the About screen's support block and its dislike dialog")
set(WEB_EMAIL_LIST "https://lumavo.example/newsletter" CACHE STRING
    "E-mail sign-up form, opened by the About screen's e-mail block")
set(WEB_APP_STORE "https://lumavo.example/store" CACHE STRING
    "The app's store page, opened by the About screen's like dialog")

foreach(_address WEB_CONTACT WEB_EMAIL_LIST WEB_APP_STORE)
  lumavo_check_web_address(${_address} "${${_address}}")
endforeach()

set(_lumavo_generated_dir "${CMAKE_BINARY_DIR}/generated")
# Written only when an address changes, so a re-configure rebuilds nothing.
file(CONFIGURE OUTPUT "${_lumavo_generated_dir}/WebAddresses.h" @ONLY CONTENT
"#pragma once

// Generated from the build settings WEB_CONTACT, WEB_EMAIL_LIST and WEB_APP_STORE
// (cmake/WebAddresses.cmake); change them with cmake -D, not here.
#define LUMAVO_WEB_CONTACT \"@WEB_CONTACT@\"
#define LUMAVO_WEB_EMAIL_LIST \"@WEB_EMAIL_LIST@\"
#define LUMAVO_WEB_APP_STORE \"@WEB_APP_STORE@\"
")
target_include_directories(lumavo_app PRIVATE "${_lumavo_generated_dir}")

# The refusal itself, run as the configuration runs it. Each entry: test name|address.
set(_lumavo_refused
  "OtherScheme|ftp://lumavo.example/contact"
  "Script|javascript:alert(1)"
  "LocalFile|file:///etc/passwd"
  "NoScheme|lumavo.example/contact"
  "NoHost|https://"
  "UpperCaseScheme|HTTPS://lumavo.example/contact"
  "Space|https://lumavo.example/contact form"
  "Quote|https://lumavo.example/\"x"
  "Backslash|https://lumavo.example/\\x"
  "Empty|")
foreach(_case IN LISTS _lumavo_refused)
  string(FIND "${_case}" "|" _bar)
  string(SUBSTRING "${_case}" 0 ${_bar} _name)
  math(EXPR _bar "${_bar} + 1")
  string(SUBSTRING "${_case}" ${_bar} -1 _value)
  add_test(NAME WebAddress.Refuses${_name}
    COMMAND ${CMAKE_COMMAND} -DWEB_ADDRESS_NAME=WEB_CONTACT "-DWEB_ADDRESS=${_value}"
            -P "${CMAKE_CURRENT_LIST_DIR}/CheckWebAddress.cmake")
  set_tests_properties(WebAddress.Refuses${_name} PROPERTIES
    PASS_REGULAR_EXPRESSION "WEB_CONTACT is not an http:// or https:// web address")
endforeach()
foreach(_accepted "https://lumavo.example/contact" "http://localhost:8080/form?id=1&lang=en#top")
  string(MAKE_C_IDENTIFIER "${_accepted}" _name)
  add_test(NAME WebAddress.Accepts_${_name}
    COMMAND ${CMAKE_COMMAND} -DWEB_ADDRESS_NAME=WEB_CONTACT "-DWEB_ADDRESS=${_accepted}"
            -P "${CMAKE_CURRENT_LIST_DIR}/CheckWebAddress.cmake")
endforeach()
