# The three addresses the About screen opens are build settings. The defaults lie under the
# reserved .example domain, so a build that was not given real addresses opens nothing real.
# A small tool checks each with the app's own rule (WebAddress::IsPlain) and writes them into
# a generated header that only the About screen reads; a refused address stops the build.
set(WEB_CONTACT "https://lumavo.example/contact" CACHE STRING
    "Contact form, opened by the About screen's support block and its dislike dialog")
set(WEB_EMAIL_LIST "https://lumavo.example/newsletter" CACHE STRING
    "E-mail sign-up form, opened by the About screen's e-mail block")
set(WEB_APP_STORE "https://lumavo.example/store" CACHE STRING
    "The app's store page, opened by the About screen's like dialog")

add_executable(lumavo_web_addresses tools/lumavo_web_addresses.cpp src/platform/WebAddress.cpp)
target_include_directories(lumavo_web_addresses PRIVATE "${CMAKE_BINARY_DIR}/include/platform")
target_link_libraries(lumavo_web_addresses PRIVATE Qt6::Core)

set(_lumavo_generated_dir "${CMAKE_BINARY_DIR}/generated")
add_custom_command(
  OUTPUT "${_lumavo_generated_dir}/WebAddresses.h"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_lumavo_generated_dir}"
  COMMAND lumavo_web_addresses "${_lumavo_generated_dir}/WebAddresses.h"
          "WEB_CONTACT=${WEB_CONTACT}" "WEB_EMAIL_LIST=${WEB_EMAIL_LIST}" "WEB_APP_STORE=${WEB_APP_STORE}"
  DEPENDS lumavo_web_addresses
  COMMENT "Checking the About screen's web addresses"
  VERBATIM)
target_sources(lumavo_views PRIVATE "${_lumavo_generated_dir}/WebAddresses.h")
target_include_directories(lumavo_views PRIVATE "${_lumavo_generated_dir}")
