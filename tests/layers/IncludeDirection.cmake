# Each case compiles a one-line source that includes one header, with the include roots,
# definitions and options of one layer's library. A header of a higher layer must fail to compile as a file
# that is not there; a header of the layer itself or one below must compile, which shows that the
# flags are complete.
set(_lumavo_include_cases
  # name                          layer               header                            compiles
  "ControllersCannotIncludeViews|lumavo_controllers|views/photo/IsoNoise.h|NO"
  "ModelsCannotIncludeViews|lumavo_models|views/LumavoState.h|NO"
  "ModelsCannotIncludeControllers|lumavo_models|controllers/PhotoProcessor.h|NO"
  "ViewsCannotIncludeApp|lumavo_views|app/Application.h|NO"
  "AppCannotIncludeHarness|lumavo_app|harness/Harness.h|NO"
  "ControllersSeeTheirOwnAndLower|lumavo_controllers|controllers/PhotoProcessor.h|YES"
  "ModelsSeeTheirOwnAndLower|lumavo_models|models/ExposureCalculator.h|YES")
foreach(_case IN LISTS _lumavo_include_cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _layer)
  list(GET _parts 2 _header)
  list(GET _parts 3 _compiles)
  set(_source "${CMAKE_CURRENT_BINARY_DIR}/layers/${_name}.cpp")
  file(CONFIGURE OUTPUT "${_source}" CONTENT "#include \"${_header}\"\n")
  add_test(NAME LayerIncludes.${_name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} -fsyntax-only
            "-I$<JOIN:$<TARGET_PROPERTY:${_layer},INCLUDE_DIRECTORIES>,;-I>"
            "-D$<JOIN:$<TARGET_PROPERTY:${_layer},COMPILE_DEFINITIONS>,;-D>"
            "$<TARGET_PROPERTY:${_layer},COMPILE_OPTIONS>"
            "${_source}"
    COMMAND_EXPAND_LISTS)
  if(_compiles)
    set_tests_properties(LayerIncludes.${_name} PROPERTIES LABELS Layers)
  else()
    set_tests_properties(LayerIncludes.${_name} PROPERTIES LABELS Layers
      PASS_REGULAR_EXPRESSION "${_header}: No such file or directory")
  endif()
endforeach()
