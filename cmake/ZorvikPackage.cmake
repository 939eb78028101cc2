# Install rules and the Debian package: the program, its desktop entry, icons,
# AppStream metadata, manual page and documentation.
include(GNUInstallDirs)
# The documentation folder carries the package's name, as Debian's do.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zorvik)

# Who publishes Zorvik. Set these where it is published; the defaults name no
# real site.
set(ZORVIK_APP_ID "org.example.zorvik" CACHE STRING "Reverse-DNS id of the desktop entry and icon")
set(ZORVIK_HOMEPAGE "https://zorvik.example.org/" CACHE STRING "Home page, ending in /")
set(ZORVIK_MAINTAINER "Zorvik developers <zorvik@example.org>" CACHE STRING "Package maintainer")
set(ZORVIK_LICENSE "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

target_compile_definitions(zorvik PRIVATE ZORVIK_APP_ID="${ZORVIK_APP_ID}")

set(staged ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/zorvik.desktop.in ${staged}/${ZORVIK_APP_ID}.desktop @ONLY)
configure_file(packaging/zorvik.metainfo.xml.in ${staged}/${ZORVIK_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/zorvik.1.in ${staged}/zorvik.1 @ONLY)
configure_file(packaging/zorvik.zh_CN.1.in ${staged}/zh_CN/zorvik.1 @ONLY)
configure_file(packaging/copyright ${staged}/copyright @ONLY)
configure_file(packaging/changelog ${staged}/changelog @ONLY)

# Debian wants the manual page and the changelog compressed, reproducibly.
set(icon_sizes 16 32 48 64 128 256)
set(icon_files)
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${staged}/icons/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND zorvik_icons ${staged}/icons
  DEPENDS zorvik_icons
  COMMENT "Drawing the program icon at the desktop's sizes")
add_custom_command(OUTPUT ${staged}/zorvik.1.gz ${staged}/zh_CN/zorvik.1.gz ${staged}/changelog.gz
  COMMAND gzip -9nkf ${staged}/zorvik.1 ${staged}/zh_CN/zorvik.1 ${staged}/changelog
  DEPENDS ${staged}/zorvik.1 ${staged}/zh_CN/zorvik.1 ${staged}/changelog)
add_custom_target(zorvik_install_files ALL
  DEPENDS ${icon_files} ${staged}/zorvik.1.gz ${staged}/zh_CN/zorvik.1.gz ${staged}/changelog.gz)

install(TARGETS zorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${staged}/${ZORVIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${staged}/${ZORVIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS icon_sizes)
  install(FILES ${staged}/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${ZORVIK_APP_ID}.png)
endforeach()
install(FILES ${staged}/zorvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${staged}/zh_CN/zorvik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)
# The user's page, in Chinese as the program is, with its English beside it;
# the developers' README stays in the source.
install(FILES packaging/user-guide.zh_CN.md DESTINATION ${doc_dir} RENAME README.md)
install(FILES packaging/user-guide.md DESTINATION ${doc_dir} RENAME README.en.md)
install(FILES ${staged}/copyright ${staged}/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZORVIK_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZORVIK_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZORVIK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "bending moments and moment diagram of a continuous beam
Zorvik computes the bending moments at the supports of a continuous beam by
the displacement method, with the reactions, shears, sagging moments and
deflections, and draws the beam's bending-moment diagram. A span carries up
to 20 uniform and concentrated loads; a beam can be pasted from a
spreadsheet. It is a small desktop program for structural engineers, with
all its texts in Chinese.")
# The libraries' packages, found from the binary, and what it loads by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-arphic-ukai, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

if(BUILD_TESTING)
  add_subdirectory(packaging/tests)
endif()
