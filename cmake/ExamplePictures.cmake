# The Examples screen's pictures are photos of the real scene, taken headless with each preset
# through the photo pipeline while building, then compiled into the resource as
# ":/examples/preset-N.png". The generator is the application itself, run headless, so the app
# library cannot carry the pictures: the shipped binary and the harness each do.
set(_lumavo_pictures_dir "${CMAKE_CURRENT_BINARY_DIR}/examples")
add_executable(lumavo_example_pictures tools/lumavo_example_pictures.cpp)
target_link_libraries(lumavo_example_pictures PRIVATE lumavo_app)

set(_lumavo_pictures "")
set(_lumavo_stamps "")
foreach(_number RANGE 1 9)
  set(_picture "${_lumavo_pictures_dir}/preset-${_number}.png")
  set(_stamp "${_lumavo_pictures_dir}/preset-${_number}.stamp")
  # One command per preset, so the nine photos are taken in parallel. The generator leaves an
  # unchanged picture alone; as a by-product it is then seen as up to date (Ninja's restat), and
  # the resource is not compiled again.
  add_custom_command(OUTPUT "${_stamp}" BYPRODUCTS "${_picture}"
    COMMAND lumavo_example_pictures ${_number} "${_picture}"
    COMMAND ${CMAKE_COMMAND} -E touch "${_stamp}"
    DEPENDS lumavo_example_pictures
    COMMENT "Taking the photo of example ${_number}"
    VERBATIM)
  list(APPEND _lumavo_pictures "${_picture}")
  list(APPEND _lumavo_stamps "${_stamp}")
endforeach()
add_custom_target(lumavo_example_photos DEPENDS ${_lumavo_stamps})

# The pictures are PNGs already; compressing them again would only cost time. Only the compiled
# resource waits for the photos; the other sources build meanwhile.
foreach(_carrier lumavo lumavo_harness)
  qt_add_resources(${_carrier} "example_pictures" PREFIX "/examples" BASE "${_lumavo_pictures_dir}"
    FILES ${_lumavo_pictures} OPTIONS -no-compress OUTPUT_TARGETS _lumavo_picture_targets)
  foreach(_target IN LISTS _lumavo_picture_targets)
    add_dependencies(${_target} lumavo_example_photos)
  endforeach()
endforeach()
