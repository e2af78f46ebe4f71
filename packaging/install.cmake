# cmake --install puts the game under a prefix: the program in bin/, its assets in
# share/tiptoe/assets (where it looks, relative to itself), a desktop entry and an icon.
# `make package` turns the same tree into a Debian package.
include(GNUInstallDirs)
install(TARGETS tiptoe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TIPTOE_SHARED)
  get_property(libs GLOBAL PROPERTY TIPTOE_LIBRARIES)
  install(TARGETS ${libs} LIBRARY DESTINATION lib)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tiptoe/assets
  PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tiptoe.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tiptoe.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tiptoe)
set(CPACK_PACKAGE_VENDOR "Tiptoe")
set(CPACK_PACKAGE_CONTACT "Tiptoe developers <tiptoe@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait arcade game: sneak the cat past the dog")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libbox2d2, fonts-dejavu-core")
include(CPack)
