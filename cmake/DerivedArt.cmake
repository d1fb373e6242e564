# The pictures computed from the scene's art (views/scene/DerivedPictures.h) are made while
# building and compiled into the views' resource as ":/derived/<name>.pixels". The tool needs the
# platform layer and the art alone, so the pictures are made again only when those change.
set(_lumavo_derived_dir "${CMAKE_CURRENT_BINARY_DIR}/derived")
add_executable(lumavo_derived_art tools/lumavo_derived_art.cpp)
target_link_libraries(lumavo_derived_art PRIVATE lumavo_platform)
# For the list of pictures, a header of plain data.
target_include_directories(lumavo_derived_art PRIVATE "${CMAKE_BINARY_DIR}/include/views")
qt_add_resources(lumavo_derived_art "derived_art_sources" PREFIX "/" BASE assets FILES ${LUMAVO_ART})

set(_lumavo_derived "")
foreach(_frame RANGE 2 13)
  list(APPEND _lumavo_derived "${_lumavo_derived_dir}/background-blur-${_frame}.pixels")
endforeach()
foreach(_still RANGE 2 7)
  list(APPEND _lumavo_derived "${_lumavo_derived_dir}/pinwheel-still-${_still}.pixels")
endforeach()
set(_lumavo_derived_stamp "${_lumavo_derived_dir}/pictures.stamp")
# The tool leaves unchanged pictures alone; as by-products they are then up to date (Ninja's
# restat), and the resource is not compiled again.
add_custom_command(OUTPUT "${_lumavo_derived_stamp}" BYPRODUCTS ${_lumavo_derived}
  COMMAND lumavo_derived_art "${_lumavo_derived_dir}"
  COMMAND ${CMAKE_COMMAND} -E touch "${_lumavo_derived_stamp}"
  DEPENDS lumavo_derived_art
  COMMENT "Computing the blurred backgrounds and the pinwheel's stills"
  VERBATIM)
add_custom_target(lumavo_derived_pictures DEPENDS "${_lumavo_derived_stamp}")

# Raw pixels compressed by the resource compiler: a background loads in about 6 ms, where its PNG
# takes 45 ms. Level 9 loads faster than the densest level, for a tenth more bytes.
qt_add_resources(lumavo_views "derived_art" PREFIX "/derived" BASE "${_lumavo_derived_dir}"
  FILES ${_lumavo_derived} OPTIONS --compress-algo zstd --compress 9 OUTPUT_TARGETS _lumavo_derived_targets)
foreach(_target IN LISTS _lumavo_derived_targets)
  add_dependencies(${_target} lumavo_derived_pictures)
endforeach()
