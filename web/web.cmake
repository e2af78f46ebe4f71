# The browser build (emcmake, see `make web`): the same libraries of src/ linked into tiptoe.js and
# tiptoe.wasm, the assets packed into tiptoe.data, and the page around them in build/web.
#
# TIPTOE_WEB_LIBS is the prefix scripts/web-libs built SDL2, its image, mixer and font libraries,
# FreeType, Box2D into (and copied nlohmann/json's headers to).
set(TIPTOE_WEB_LIBS "" CACHE PATH "Prefix of the browser build's libraries (scripts/web-libs)")
if(NOT TIPTOE_WEB_LIBS OR NOT EXISTS "${TIPTOE_WEB_LIBS}/.complete")
  message(FATAL_ERROR "TIPTOE_WEB_LIBS must name the prefix scripts/web-libs printed")
endif()
set(TIPTOE_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the page is assembled")

# The libraries are plain archives: imported by path, under the names the desktop build links.
# emcc would turn -lSDL2_mixer and friends into downloads of its own ports, and <SDL.h> would
# find emscripten's SDL 1 headers without the SDL2 folder first on the path.
set(web_lib "${TIPTOE_WEB_LIBS}/lib")
function(tiptoe_web_import name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${TIPTOE_WEB_LIBS}/include/SDL2;${TIPTOE_WEB_LIBS}/include"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
tiptoe_web_import(SDL2::SDL2 "${web_lib}/libSDL2.a")
tiptoe_web_import(SDL2_image::SDL2_image "${web_lib}/libSDL2_image.a;SDL2::SDL2")
tiptoe_web_import(SDL2_mixer::SDL2_mixer "${web_lib}/libSDL2_mixer.a;SDL2::SDL2")
tiptoe_web_import(SDL2_ttf::SDL2_ttf "${web_lib}/libSDL2_ttf.a;${web_lib}/libfreetype.a;SDL2::SDL2")
tiptoe_web_import(box2d::box2d "${web_lib}/libbox2d.a")
tiptoe_web_import(nlohmann_json::nlohmann_json "")

# The whole program is optimised for speed; the libraries came optimised for size or speed as
# scripts/web-libs says. Exceptions are caught as on the desktop (malformed assets and records are
# reported, not fatal), by WebAssembly's own exception handling: a call that may throw costs no trip
# through JavaScript, and the program is smaller.
# emcc defines `unix` as a macro, which no C++20 compiler elsewhere does (a parameter has that name).
# No WebAssembly tail calls (older phones' browsers lack them, and this compiler's pass structures
# by value from a stack frame already given up): sequences pass control by plain calls.
add_compile_options(-O2 -Uunix -fwasm-exceptions)
