# A Debian package of the desktop program and the command-line tool:
#   cmake --build build && cpack --config build/CPackConfig.cmake -B build/package
# The test suite builds it again and runs lintian on it (tests/packaging).
# TALLYMINT_MAINTAINER, the Maintainer field, is set at the top of the project, where the
# package test reads it too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallymint)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tallymint developers")
set(CPACK_PACKAGE_CONTACT "${TALLYMINT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Designs counter images for page-hit counter programs")
# Lines of at most 80 characters, as Debian's policy asks; CPack indents them. No line may
# start with a dot: that is a control statement there.
set(CPACK_PACKAGE_DESCRIPTION [=[
Tallymint draws the 15-cell digit strip of a page-hit counter from a font,
with a solid or gradient fill, an outline and per-character offsets, and
exports it as a ZelkoN PNG or a Zelko2 BMP. Designs are saved as settings
files (*.TLM_Setting), which the desktop opens with Tallymint.

tallymint-cli exports designs without a window, for example from a build
script, and serves a live visit counter drawn in a design (tallymint-cli
serve, with the systemd unit tallymint-serve, off until enabled).]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins and the two faces the program draws with are not found by
# shlibdeps, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-ipafont-gothic")
include(CPack)
