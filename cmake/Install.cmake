# Installation: the programs, the dictionary and the help file side by side in <prefix>/lib/orlavi
# (the program finds its data in its own directory), links in <prefix>/bin, and the desktop files.

set(ORLAVI_APP_ID org.example.orlavi.Orlavi)
set(ORLAVI_LIBDIR lib/orlavi)

foreach(program orlavi orlavi-mots orlavi-dico orlavi-entrainement)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${ORLAVI_LIBDIR})
    # A relative link, so that the installed tree can move (DESTDIR, packages).
    install(CODE "
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
      file(CREATE_LINK ../${ORLAVI_LIBDIR}/${program} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\" SYMBOLIC)
    ")
  endif()
endforeach()

# The board lexicon ships beside the store: every program looks for it there.
install(FILES ${CMAKE_BINARY_DIR}/bd2pass4.db ${CMAKE_BINARY_DIR}/lexique.gaddag DESTINATION ${ORLAVI_LIBDIR})
if(TARGET help_file)
  install(FILES ${CMAKE_BINARY_DIR}/Aide-Orlavi.chm DESTINATION ${ORLAVI_LIBDIR})
endif()

set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/${ORLAVI_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${ORLAVI_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${desktop}/${ORLAVI_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${desktop}/${ORLAVI_APP_ID}-48.png DESTINATION share/icons/hicolor/48x48/apps RENAME ${ORLAVI_APP_ID}.png)
# The study program's own entry, icon and AppStream file.
set(ORLAVI_STUDY_APP_ID org.example.orlavi.Entrainement)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}-48.png DESTINATION share/icons/hicolor/48x48/apps RENAME ${ORLAVI_STUDY_APP_ID}.png)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/orlavi-mots.1 ${CMAKE_SOURCE_DIR}/data/man/orlavi-dico.1 DESTINATION share/man/man1)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME orlavi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orlavi <${ORLAVI_ADRESSE_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Assistant pour les jeux de lettres en français")
set(CPACK_PACKAGE_DESCRIPTION "Anagrammes, N+1, pivots, rallonges, tirages, vérification de mots et recherche par structure dans un dictionnaire français de 2 à 9 lettres.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libqt6charts6, fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ORLAVI_ADRESSE_SITE}")
include(CPack)
