# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's own package checker on the package in PACKAGE_DIR: any error or
# warning fails, and so does any hardening tag, though lintian counts those
# as information; other informational tags are shown and pass. Should the
# package ever need an override, its comment says why it is right.
#   cmake -DPACKAGE_DIR=... -P Lintian.cmake
file(GLOB packages "${PACKAGE_DIR}/*.deb")
if(NOT packages)
    message(FATAL_ERROR "There is no package in ${PACKAGE_DIR}.")
endif()
execute_process(
    COMMAND lintian --fail-on error,warning --display-info ${packages}
    OUTPUT_VARIABLE report
    ECHO_OUTPUT_VARIABLE
    COMMAND_ERROR_IS_FATAL ANY)
if(report MATCHES "hardening-[a-z-]+")
    message(FATAL_ERROR "lintian finds the program unhardened: ${CMAKE_MATCH_0}")
endif()
