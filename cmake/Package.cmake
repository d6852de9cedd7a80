# The Debian package of the program: `cpack -G DEB` in a build folder gives velmora_<version>_<arch>.deb
# with what `cmake --install --component velmora` installs, under /usr. Its dependencies are the
# packages of the shared libraries the program links, as dpkg-shlibdeps finds them.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR Corvantis)
set(CPACK_PACKAGE_CONTACT Corvantis)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Record, keep and present the history of a family")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora is a desktop genealogy program. It records persons with their names, dates, places, \
events, partnerships and children, shows the family as a tree, imports and exports GEDCOM files, \
and prints reports and charts.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};velmora;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Media files and web addresses are opened with the desktop's own programs (xdg-open), which
# every desktop brings; the program starts and works without them.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xdg-utils)
include(CPack)
