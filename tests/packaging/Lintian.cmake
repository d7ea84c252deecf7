# Debian's own package checker on the package in PACKAGE_DIR: any error or
# warning fails, informational tags are shown and pass. Should the package
# ever need an override, its comment says why it is right.
#   cmake -DPACKAGE_DIR=... -P Lintian.cmake
file(GLOB packages "${PACKAGE_DIR}/*.deb")
if(NOT packages)
    message(FATAL_ERROR "There is no package in ${PACKAGE_DIR}.")
endif()
execute_process(
    COMMAND lintian --fail-on error,warning --display-info ${packages}
    COMMAND_ERROR_IS_FATAL ANY)
