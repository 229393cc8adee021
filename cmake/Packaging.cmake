# cpack -G DEB: a Debian package of what cmake --install puts in place, under /usr. The shared
# libraries the game links come from dpkg-shlibdeps; those it opens at run time are listed here:
# libcurl for the network (loaded at the first exchange) and the GL library the window's loader
# opens.
set(CPACK_PACKAGE_NAME doorrace)
set(CPACK_PACKAGE_VENDOR "The Door Race developers")
set(CPACK_PACKAGE_CONTACT "The Door Race developers <doorrace@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait racing game played with one finger")
set(CPACK_PACKAGE_DESCRIPTION
    "Your runner and a computer rival race on two parallel roads cut by doors. At each door you pick\n"
    "the fitting tool out of three and play the door's small game until it breaks; first to the end\n"
    "platform wins. Played with the mouse or a touch screen.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, libgl1, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
