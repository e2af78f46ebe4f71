# The program of the browser build and the page around it, assembled in TIPTOE_WEB_OUT.
set(web_dir "${CMAKE_SOURCE_DIR}/web")

# The browser has no font folders: a subset of the font the desktop finds, with the glyphs the
# game's text can use (Latin, punctuation, arrows), a tenth of the whole font's size.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(web_font_src "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
set(web_font "${CMAKE_BINARY_DIR}/web-font/DejaVuSans-Bold.ttf")
add_custom_command(OUTPUT "${web_font}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/web-font"
  COMMAND ${PYFTSUBSET} "${web_font_src}" --output-file=${web_font}
    "--unicodes=U+0020-007E,U+00A0-00FF,U+0152-0153,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+2212,U+2218"
    --layout-features=kern --no-hinting --desubroutinize
  DEPENDS "${web_font_src}" VERBATIM)
add_custom_target(web_font DEPENDS "${web_font}")

set_target_properties(tiptoe PROPERTIES SUFFIX ".js")
add_dependencies(tiptoe web_font)
# Settings whose values hold a `$` go through a response file: CMake would eat the sign.
file(WRITE "${CMAKE_BINARY_DIR}/web-link.rsp"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
target_link_options(tiptoe PRIVATE
  "@${CMAKE_BINARY_DIR}/web-link.rsp"
  -O2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -fwasm-exceptions
  -sFORCE_FILESYSTEM=1
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sEXPORTED_FUNCTIONS=[_main,_tiptoe_back,_tiptoe_find_button]
  -sEXPORTED_RUNTIME_METHODS=[FS,ENV,ccall,addRunDependency,removeRunDependency]
  "--pre-js=${web_dir}/pre.js"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--preload-file=${web_font}@/assets/Fonts/DejaVuSans-Bold.ttf"
  "--exclude-file=*README.md")
set_property(TARGET tiptoe APPEND PROPERTY LINK_DEPENDS "${web_dir}/pre.js" "${web_font}")

# The page: the program's three files, the shell, manifest, icons and a service worker that
# names every file with a hash of their contents (a new build replaces the offline copy).
add_custom_command(TARGET tiptoe POST_BUILD
  COMMAND node "${web_dir}/assemble.mjs" "$<TARGET_FILE_DIR:tiptoe>" "${web_dir}" "${TIPTOE_WEB_OUT}"
  VERBATIM)

# The benchmarks' floor for the page's start: a bare SDL2 page (bench/web.mjs serves it).
add_executable(web_bare "${web_dir}/bare.cpp")
set_target_properties(web_bare PROPERTIES SUFFIX ".js")
target_link_libraries(web_bare PRIVATE SDL2::SDL2)
target_link_options(web_bare PRIVATE "@${CMAKE_BINARY_DIR}/web-link.rsp" -O2 -sENVIRONMENT=web)
add_custom_command(TARGET web_bare POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/bare"
  COMMAND ${CMAKE_COMMAND} -E copy "$<TARGET_FILE_DIR:web_bare>/web_bare.js" "$<TARGET_FILE_DIR:web_bare>/web_bare.wasm"
    "${web_dir}/bare.html" "${CMAKE_BINARY_DIR}/bare/"
  VERBATIM)
