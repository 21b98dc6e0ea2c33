# The Debian package: cpack -G DEB in the build folder makes velmora_VERSION_ARCH.deb holding the
# plain installation under /usr (the tools stay out). Its Depends come from the libraries the
# program links (dpkg-shlibdeps); the lobby server's script wants MariaDB's server.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <velmora@velmora.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fantasy castle card game for two to four players")
set(CPACK_PACKAGE_DESCRIPTION
    "Every player owns a castle behind a wall and three resources with their
producers. Cards raise walls and castles, attack, steal and shift
production, and the last castle standing wins. Play against the computer,
in turns at one machine (hot seat), or over the network with two to four
machines that find each other through a session lobby.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "mariadb-server")
include(CPack)
