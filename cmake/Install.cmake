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

# The files that carry the version (AppStream, manual pages, package changelog) are made from
# templates with the version of project(VERSION) and the release date below; the manual pages
# and the changelog are compressed as Debian wants them (gzip -9n: no name, no time stamp).
set(ORLAVI_RELEASE_DATE 2026-12-20)
set(ORLAVI_RELEASE_DATE_RFC2822 "Sun, 20 Dec 2026 12:00:00 +0000")
set(packaged ${CMAKE_BINARY_DIR}/packaged)
set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)
set(ORLAVI_APP_IDS ${ORLAVI_APP_ID} org.example.orlavi.Entrainement)
foreach(id IN LISTS ORLAVI_APP_IDS)
  configure_file(${desktop}/${id}.metainfo.xml.in ${packaged}/${id}.metainfo.xml @ONLY)
endforeach()
set(ORLAVI_MAN_PAGES orlavi orlavi-mots orlavi-dico orlavi-entrainement)
set(compressed)
foreach(page IN LISTS ORLAVI_MAN_PAGES)
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${page}.1 ${packaged}/${page}.1 @ONLY)
  list(APPEND compressed ${packaged}/${page}.1)
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/data/package/changelog.in ${packaged}/changelog @ONLY)
list(APPEND compressed ${packaged}/changelog)
set(compressed_outputs)
foreach(file IN LISTS compressed)
  add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nf -k ${file} DEPENDS ${file} VERBATIM)
  list(APPEND compressed_outputs ${file}.gz)
endforeach()
add_custom_target(packaged_files ALL DEPENDS ${compressed_outputs})

install(FILES ${desktop}/${ORLAVI_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaged}/${ORLAVI_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${desktop}/${ORLAVI_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${desktop}/${ORLAVI_APP_ID}-48.png DESTINATION share/icons/hicolor/48x48/apps RENAME ${ORLAVI_APP_ID}.png)
# The study program's own entry, icon and AppStream file.
set(ORLAVI_STUDY_APP_ID org.example.orlavi.Entrainement)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaged}/${ORLAVI_STUDY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${desktop}/${ORLAVI_STUDY_APP_ID}-48.png DESTINATION share/icons/hicolor/48x48/apps RENAME ${ORLAVI_STUDY_APP_ID}.png)
foreach(page IN LISTS ORLAVI_MAN_PAGES)
  install(FILES ${packaged}/${page}.1.gz DESTINATION share/man/man1)
endforeach()
# Completion of the two command-line programs for bash.
install(FILES ${CMAKE_SOURCE_DIR}/data/completion/orlavi-mots ${CMAKE_SOURCE_DIR}/data/completion/orlavi-dico
        DESTINATION share/bash-completion/completions)
# The help's pages, also readable in a web browser.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/help/html/ DESTINATION share/doc/orlavi/aide/html)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/help/images/ DESTINATION share/doc/orlavi/aide/images)
install(FILES ${CMAKE_SOURCE_DIR}/data/package/copyright DESTINATION share/doc/orlavi)
install(FILES ${packaged}/changelog.gz DESTINATION share/doc/orlavi)

# The Debian package: cpack -G DEB in the build folder, from the programs the tests ran (built
# with Debian's hardening flags, see OrlaviSettings.cmake).
set(CPACK_PACKAGE_NAME orlavi)
set(CPACK_PACKAGE_VERSION ${ORLAVI_VERSION_TEXT})
set(CPACK_PACKAGE_CONTACT "Orlavi <${ORLAVI_ADRESSE_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assistant pour les jeux de lettres en français")
# The extended description, wrapped under 80 columns (each line gets its leading space; the
# summary above is its first line).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Orlavi cherche dans un dictionnaire français de mots de 2 à 9 lettres ce
dont ont besoin les joueurs de jeux de lettres : anagrammes, mots d'une
lettre de plus (N+1), pivots, rallonges, mots d'un tirage, validité d'un
mot, et mots qui suivent un motif de lettres placées et de jokers.
.
Le paquet contient la fenêtre (orlavi), une ligne de commande pour les
scripts (orlavi-mots), un programme d'entraînement avec questionnaires et
boîte à cartes (orlavi-entrainement) et le constructeur de dictionnaire
(orlavi-dico).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The section of the word lists (wfrench, ...): the programs go to /usr/bin, where the games
# section would want /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
# What the shared libraries do not say: the toolkit's platform plugins, its French texts, the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-liberation2")
# Links and mail go through xdg-open; the window on a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${ORLAVI_ADRESSE_SITE}")
include(CPack)
