# What `cmake --install` puts under the prefix, and the Debian package CPack makes of it.
#
#   bin/kestrom, bin/brenmoor                      the labs
#   lib/pellinor/res/builder.dat                   the player stub (installed by apps/kestrom-player)
#   share/pellinor/主模块例子, 电学例子, assets/help  examples and help (by examples/ and assets/)
#   share/applications, share/mime/packages, share/icons/hicolor/scalable/apps
#
# The labs link Qt from the system and carry no RPATH (CMAKE_SKIP_INSTALL_RPATH, set before the targets).

install(TARGETS kestrom brenmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${packaging_dir}/kestrom.desktop ${packaging_dir}/brenmoor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/pellinor.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${packaging_dir}/icons/kestrom.svg ${packaging_dir}/icons/brenmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian 12 package. Besides the libraries the programs link (dpkg-shlibdeps finds those and
# their versions), the labs load at run time Qt's X11 platform and JPEG plug-ins (libqt6gui6), its
# SVG icon engine (libqt6svg6), its sound back end (libqt6multimedia6), its zh_CN translations, and
# draw their Chinese text in Noto CJK.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellinor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pellinor)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics laboratories for school: mechanics and electricity")
set(CPACK_PACKAGE_DESCRIPTION
    "Two desktop laboratories in which teachers and pupils build, run and measure physics experiments: kestrom \
(mechanics and fields) and brenmoor (electricity). Chinese interface.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(PELLINOR_MAINTAINER "Pellinor developers" CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PELLINOR_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS ffmpeg)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
