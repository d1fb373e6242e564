# One static library per layer, each linking only the layers below it:
#   platform <- models <- controllers <- views <- app, and the harness on top for tests and tools.
# Every source names a header as "layer/File.h". A layer is compiled against an include root of
# its own in the build tree that holds links to its own folders and those below, so an include
# that runs upward names a file that is not there and fails to compile.
function(lumavo_layer target root)
  set(_dir "${CMAKE_BINARY_DIR}/include/${root}")
  # Made afresh, so a folder taken off a layer's list does not linger.
  file(REMOVE_RECURSE "${_dir}")
  file(MAKE_DIRECTORY "${_dir}")
  foreach(_folder IN LISTS ARGN)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${_folder}" "${_dir}/${_folder}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${_dir}")
endfunction()

# Qt and the scene graph, pixels, time, store, sound, browser and the window.
add_library(lumavo_platform STATIC
  src/platform/Art.cpp src/platform/ArtDerivation.cpp src/platform/ArtFrames.cpp src/platform/Bitmap.cpp
  src/platform/BitmapData.cpp src/platform/BlitImage.cpp src/platform/BlitTurnedImage.cpp
  src/platform/BlurFilter.cpp src/platform/BoxBlur.cpp src/platform/Browser.cpp
  src/platform/BrowserRecorder.cpp src/platform/ChannelCurveFilter.cpp src/platform/Clip.cpp
  src/platform/Clock.cpp src/platform/ColorMatrix.cpp src/platform/ColorMatrixFilter.cpp
  src/platform/ColorTransform.cpp src/platform/ColorTransformFilter.cpp
  src/platform/DisplayObject.cpp src/platform/DrawLimit.cpp src/platform/EventDispatcher.cpp
  src/platform/Fonts.cpp src/platform/ImageFiles.cpp src/platform/ImageSpans.cpp src/platform/LocalStore.cpp
  src/platform/OutputFile.cpp src/platform/PicturesFolder.cpp src/platform/PixelFile.cpp src/platform/PixelMemory.cpp
  src/platform/PixelSimd.cpp src/platform/PngEncoding.cpp src/platform/Random.cpp
  src/platform/Renderer.cpp src/platform/RowBands.cpp src/platform/ScreenBlend.cpp
  src/platform/ScreenDensity.cpp src/platform/Slider.cpp src/platform/Sound.cpp
  src/platform/SoundPlayer.cpp src/platform/Stage.cpp src/platform/StageWindow.cpp
  src/platform/Swatch.cpp src/platform/SystemBrowser.cpp src/platform/SystemSoundPlayer.cpp
  src/platform/TextField.cpp src/platform/TouchScreen.cpp src/platform/Tween.cpp
  src/platform/TweenEngine.cpp src/platform/WebAddress.cpp
  ${LUMAVO_FONT_RESOURCE})
lumavo_layer(lumavo_platform platform platform)
target_link_libraries(lumavo_platform PUBLIC Qt6::Core Qt6::Gui Qt6::Svg Qt6::Multimedia)

# The camera's settings and exposure, the announcements they and the shell make (events, header
# only) and the string tables: data and arithmetic that draw nothing.
add_library(lumavo_models STATIC
  src/models/CameraSettings.cpp src/models/ExposureCalculator.cpp src/models/Round.cpp
  src/strings/DA.cpp src/strings/DE.cpp src/strings/EN.cpp src/strings/ES.cpp src/strings/FR.cpp
  src/strings/ID.cpp src/strings/IT.cpp src/strings/KO.cpp src/strings/LVStrings.cpp src/strings/PL.cpp
  src/strings/PT.cpp src/strings/RO.cpp src/strings/RU.cpp src/strings/SV.cpp src/strings/UK.cpp)
lumavo_layer(lumavo_models models platform models events strings)
target_link_libraries(lumavo_models PUBLIC lumavo_platform)

# The photo pipeline, the language manager and device facts.
add_library(lumavo_controllers STATIC
  src/controllers/DeviceInfo.cpp src/controllers/PhotoProcessor.cpp src/controllers/StringManager.cpp)
lumavo_layer(lumavo_controllers controllers platform models events strings controllers)
target_link_libraries(lumavo_controllers PUBLIC lumavo_models)

# The display root and every screen, with the developer overlay (_dev), which is a view too.
add_library(lumavo_views STATIC
  src/views/ApertureControl.cpp src/views/Blinker.cpp src/views/ExpandedControlBase.cpp
  src/views/FadeTransition.cpp src/views/FontRule.cpp src/views/IsoControl.cpp src/views/LVSlider.cpp
  src/views/LabelFormatter.cpp src/views/LightingControl.cpp src/views/LightingIcons.cpp
  src/views/LumavoState.cpp src/views/MinusPlusButtons.cpp src/views/ModeControl.cpp
  src/views/screen/ScreenChrome.cpp src/views/screen/ScreenBuilder.cpp src/views/ShutterSpeedControl.cpp src/views/SteppedControl.cpp
  src/views/screen/Page.cpp
  src/views/about/About.cpp
  src/views/camera/LumavoView.cpp src/views/camera/Viewfinder.cpp
  src/views/controls/CompactControls.cpp
  src/views/examples/ExamplePresets.cpp src/views/examples/Examples.cpp
  src/views/explanations/Arrow.cpp src/views/explanations/ControlPlaces.cpp
  src/views/explanations/DrawnStroke.cpp src/views/explanations/Explanations.cpp
  src/views/explanations/ExplanationsContent.cpp
  src/views/gestures/AmountMeter.cpp src/views/gestures/DistanceFocalLengthControl.cpp
  src/views/gestures/DistanceFocalLengthHUD.cpp src/views/gestures/GestureHints.cpp
  src/views/hud/LightMeter.cpp src/views/hud/ViewfinderHUD.cpp
  src/views/languages/LanguageSelector.cpp src/views/languages/Languages.cpp
  src/views/menu/BlackMenuCover.cpp src/views/menu/FittedText.cpp src/views/menu/MainMenu.cpp
  src/views/menu/MenuControlsBg.cpp
  src/views/overview/Overview.cpp
  src/views/photo/FeedbackComposer.cpp src/views/photo/IsoNoise.cpp src/views/photo/PhotoFeedback.cpp
  src/views/photo/RootPhotoScreens.cpp src/views/photo/ProcessingPhotoWait.cpp src/views/photo/ShutterButton.cpp
  src/views/photo/ShutterCurtain.cpp src/views/photo/SnappedPhotoView.cpp
  src/views/scene/BlinkingEyes.cpp src/views/scene/DerivedArt.cpp src/views/scene/PinWheelGirlScene.cpp
  src/views/scene/Pinwheel.cpp src/views/scene/SceneFadeCover.cpp
  src/views/scene/SubjectFigure.cpp
  src/_dev/Stats.cpp)
lumavo_layer(lumavo_views views platform models events strings controllers views _dev)
target_link_libraries(lumavo_views PUBLIC lumavo_controllers)

# Start-up: the command line, building the root, the window report, the window-system start,
# the headless runner and the screenshot, render and sheet commands on it.
add_library(lumavo_app STATIC
  src/app/Application.cpp src/app/BatchLine.cpp src/app/CommandLine.cpp src/app/CommandLineOptions.cpp
  src/app/CommandOutput.cpp src/app/Headless.cpp src/app/HeadlessStage.cpp src/app/PhotoBatch.cpp
  src/app/PhotoReport.cpp src/app/RenderCommand.cpp src/app/ScreenshotCommand.cpp src/app/SheetCommand.cpp
  src/app/WindowReport.cpp src/app/WindowSystemStart.cpp src/app/Worksheet.cpp)
lumavo_layer(lumavo_app app platform models events strings controllers views _dev app)
target_link_libraries(lumavo_app PUBLIC lumavo_views)

# The harness that tests, the stress runner and the benchmarks drive the app with; never shipped.
add_library(lumavo_harness STATIC src/harness/Harness.cpp src/harness/Stress.cpp)
lumavo_layer(lumavo_harness harness platform models events strings controllers views _dev app harness)
target_link_libraries(lumavo_harness PUBLIC lumavo_app)
