# Embedded fonts are copied from Debian font packages into a Qt resource at build time.
# Each face is stored under a role name (:/fonts/<role>.ttf) that Fonts.cpp registers, so
# choosing another font changes only this table. Entries: role|Debian package|file.
set(LUMAVO_FONT_FACES
  "header-regular|fonts-quicksand|/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf"
  "header-bold|fonts-quicksand|/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
  "body-regular|fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"
  "body-bold|fonts-noto-core|/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
  # Its stems match the body face's at both weights, so Hangul and Latin side by side look alike.
  "hangul-regular|fonts-nanum|/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf"
  "hangul-bold|fonts-nanum|/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf"
)

set(_lumavo_font_dir "${CMAKE_BINARY_DIR}/fonts")
set(_lumavo_font_entries "")
foreach(_face IN LISTS LUMAVO_FONT_FACES)
  string(REPLACE "|" ";" _parts "${_face}")
  list(GET _parts 0 _role)
  list(GET _parts 1 _package)
  list(GET _parts 2 _file)
  if(NOT EXISTS "${_file}")
    message(FATAL_ERROR "Font file ${_file} is missing: install the Debian package ${_package} "
                        "(scripts/install-deps.sh installs it).")
  endif()
  get_filename_component(_name "${_file}" NAME)
  # configure_file re-runs the configure step when the packaged file changes.
  configure_file("${_file}" "${_lumavo_font_dir}/${_name}" COPYONLY)
  string(APPEND _lumavo_font_entries "    <file alias=\"${_role}.ttf\">${_name}</file>\n")
endforeach()

# Written only when its content changes, so a re-configure does not rebuild the resource.
file(CONFIGURE OUTPUT "${_lumavo_font_dir}/lumavo_fonts.qrc" CONTENT
"<RCC>
  <qresource prefix=\"/fonts\">
${_lumavo_font_entries}  </qresource>
</RCC>
")

# rcc compresses only files that shrink by 70 % by default; the Hangul faces shrink by half.
qt_add_resources(LUMAVO_FONT_RESOURCE "${_lumavo_font_dir}/lumavo_fonts.qrc" OPTIONS --threshold 30)
