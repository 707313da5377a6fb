# The Debian package of the desk and its tools: `cpack -G DEB` in a build folder gives
# zur-kassa_<version>_<arch>.deb. The libraries the programs link come from dpkg-shlibdeps; the
# ones Qt loads at run time (the SQLite driver, the Russian translations of Qt's own dialogs)
# and the fonts of the printed documents are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zur-kassa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZUR")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "ZUR 10 Касса: касса бухгалтерии платного обучения (zur-kassa, zur-db, zur-print)")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZUR <zur@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-odbc, cups")
set(CPACK_STRIP_FILES ON)
include(CPack)
