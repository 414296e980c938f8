# The Debian package: `cpack -G DEB` in the build directory (scripts/package.sh does it all).

set(CPACK_PACKAGE_NAME arven)
set(CPACK_PACKAGE_VENDOR "The ARVEN developers")
set(CPACK_PACKAGE_CONTACT "The ARVEN developers <arven@arven.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assessment of manual lifting tasks")
set(CPACK_PACKAGE_DESCRIPTION
    "ARVEN is a desktop calculator for the ergonomic assessment of one manual lifting task.\n\
It computes the Recommended Weight Limit and the Lifting Index of the 1991 revised lifting\n\
equation, and the Action Limit and the Maximum Permissible Limit of the 1981 lifting\n\
guideline, and shows every multiplier in an entry form, in draggable factor curves, in a\n\
summary and in a bar chart, and on a printed factor sheet.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ARVEN_WEB_URL})
# The libraries the binary links come from dpkg-shlibdeps. Qt loads its platform plugins at run
# time, out of sight of shlibdeps; the fonts stand in for Arial, which the views are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_GENERATOR DEB)
include(CPack)
