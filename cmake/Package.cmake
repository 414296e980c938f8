# The Debian package: `cpack -G DEB` in the build directory (scripts/package.sh does it all).

set(CPACK_PACKAGE_NAME arven)
set(CPACK_PACKAGE_VENDOR "The ARVEN developers")

# Debian wants a maintainer one can write to, and the project publishes no address: the package
# names whoever builds it, as Debian's own tools do (DEBFULLNAME and DEBEMAIL), else the git
# user of the source tree. Without either the address is missing, which lintian refuses.
set(arven_maintainer "The ARVEN developers")
if(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<")
    set(arven_maintainer "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{DEBEMAIL})
    set(arven_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
    execute_process(COMMAND git config user.name WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE arven_git_name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND git config user.email WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE arven_git_email OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(arven_git_name AND arven_git_email)
        set(arven_maintainer "${arven_git_name} <${arven_git_email}>")
    endif()
endif()
set(ARVEN_PACKAGE_MAINTAINER "${arven_maintainer}" CACHE STRING
    "The Debian package's maintainer: Name <address>")
set(CPACK_PACKAGE_CONTACT "${ARVEN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "assessment of manual lifting tasks")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "ARVEN is a desktop calculator for the ergonomic assessment of one manual\n\
lifting task. It computes the Recommended Weight Limit and the Lifting Index of\n\
the 1991 revised lifting equation, and the Action Limit and the Maximum\n\
Permissible Limit of the 1981 lifting guideline, and shows every multiplier in\n\
an entry form, in draggable factor curves, in a summary and in a bar chart, and\n\
on a printed factor sheet.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the binary links come from dpkg-shlibdeps. Qt loads its platform plugins at run
# time, out of sight of shlibdeps; the fonts stand in for Arial, which the views are drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The changelog of a native package, compressed as Debian wants it (-n: the same bytes again).
configure_file(data/changelog.in ${arven_data_dir}/changelog @ONLY)
add_custom_command(OUTPUT ${arven_data_dir}/changelog.gz
    COMMAND gzip -9nf -k changelog
    DEPENDS ${arven_data_dir}/changelog
    WORKING_DIRECTORY ${arven_data_dir})
add_custom_target(arven_changelog ALL DEPENDS ${arven_data_dir}/changelog.gz)
install(FILES ${arven_data_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arven)

set(CPACK_GENERATOR DEB)
include(CPack)
