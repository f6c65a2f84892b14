# Install rules of the window program (desktop entry, hicolor icons, AppStream metainfo, Debian
# documentation) and the Debian package that `cpack -G DEB` makes of whatever the project installs.

include(GNUInstallDirs)

set(MORVALIT_APP_ID "org.morvalit.Morvalit")
set(MORVALIT_SCREENSHOT_URL "https://morvalit.invalid/screenshots/window.png"
    CACHE STRING "Where the AppStream metainfo finds the window's screenshot (resources/screenshot.png)")
set(MORVALIT_WORKSHOP_ID "org.morvalit.Werkstatt")
set(MORVALIT_WORKSHOP_SCREENSHOT_URL "https://morvalit.invalid/screenshots/werkstatt.png"
    CACHE STRING "Where the workshop's AppStream metainfo finds its screenshot (docs/werkstatt.png)")
set(MORVALIT_MAINTAINER "Morvalit developers <maintainers@morvalit.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(morvalit_resources ${PROJECT_SOURCE_DIR}/resources)
set(morvalit_staged ${PROJECT_BINARY_DIR}/packaging)

if(MORVALIT_WINDOW)
  install(TARGETS morvalit RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${morvalit_resources}/morvalit.xpm DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps)
  install(FILES ${morvalit_resources}/morvalit.desktop
                ${morvalit_resources}/morvalit-werkstatt.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The 32 x 32 picture is the program's own; the other sizes are drawn from the SVG.
  find_program(MORVALIT_RSVG_CONVERT rsvg-convert REQUIRED)
  set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  set(icon_pngs)
  foreach(size 16 22 24 48 64 128 256)
    set(png ${morvalit_staged}/icons/${size}/morvalit.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${morvalit_staged}/icons/${size}
      COMMAND ${MORVALIT_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
              ${morvalit_resources}/morvalit.svg
      DEPENDS ${morvalit_resources}/morvalit.svg
      COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
  endforeach()
  add_custom_target(morvalit_icons ALL DEPENDS ${icon_pngs})
  install(FILES ${morvalit_resources}/morvalit-32.png DESTINATION ${hicolor}/32x32/apps
          RENAME morvalit.png)
  install(FILES ${morvalit_resources}/morvalit.svg DESTINATION ${hicolor}/scalable/apps)

  configure_file(${morvalit_resources}/morvalit.metainfo.xml.in
                 ${morvalit_staged}/${MORVALIT_APP_ID}.metainfo.xml @ONLY)
  configure_file(${morvalit_resources}/morvalit-werkstatt.metainfo.xml.in
                 ${morvalit_staged}/${MORVALIT_WORKSHOP_ID}.metainfo.xml @ONLY)
  install(FILES ${morvalit_staged}/${MORVALIT_APP_ID}.metainfo.xml
                ${morvalit_staged}/${MORVALIT_WORKSHOP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Debian's documentation of a package, its copyright and changelog, and the window program's
# manual page; compressed files carry no time stamp, so that the package is reproducible.
find_program(MORVALIT_GZIP gzip REQUIRED)
set(compressed)
foreach(source changelog morvalit.1)
  add_custom_command(
    OUTPUT ${morvalit_staged}/${source}.gz
    COMMAND ${MORVALIT_GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/${source} >
            ${morvalit_staged}/${source}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${source}
    COMMENT "Compressing ${source}")
  list(APPEND compressed ${morvalit_staged}/${source}.gz)
endforeach()
add_custom_target(morvalit_documentation ALL DEPENDS ${compressed})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${morvalit_staged}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvalit)
if(MORVALIT_WINDOW)
  install(FILES ${morvalit_staged}/morvalit.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvalit)
set(CPACK_PACKAGE_VENDOR "Morvalit developers")
set(CPACK_PACKAGE_CONTACT "${MORVALIT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turning-grille (Fleissner) cipher: window and command line")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvalit shows how the turning grille (Fleissner grille) encrypts a text:
the text is written through the holes of a standard 6x6 grille or of a random
grille fitted to it, the grille is turned a quarter turn, and so on through
four positions. The window, morvalit, shows the grille and the resulting
letter square, each letter coloured by the position that placed it.
.
The command-line program, morvalit-cli, encrypts and decrypts texts of any
length with grilles of side 2 to 100, shows grilles and makes random ones, and
breaks a ciphertext without its grille, scoring candidates with German and
English letter models. The recommended word lists wngerman and wamerican
help it tell the right grille from its quarter turns by the words each reads.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MORVALIT_MAINTAINER}")
# The stand-in face of the window's fonts; Qt's xcb platform plugin, not seen by shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-open-sans, qt6-qpa-plugins, qt6-translations-l10n")
# The word lists let the breaker tell a grille from its quarter turns by the words it reads.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wngerman, wamerican")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/RequireShlibdeps.cmake
                            ${PROJECT_SOURCE_DIR}/packaging/CompressManPages.cmake
                            ${PROJECT_SOURCE_DIR}/packaging/StripNotes.cmake)
include(CPack)
