# cmake --install puts the game under a prefix: the program in bin/, its assets in
# share/tiptoe/assets (where it looks, relative to itself), a desktop entry, an icon, the manual
# page, the AppStream entry and the licence. `make package` (packaging/make-deb) turns the same
# tree into a Debian package, the program moved to /usr/games.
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
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tiptoe.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.example.tiptoe.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

