# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package afresh into PACKAGE_DIR, for the tests that
# install and check it:
#   cmake -DCPACK=... -DBUILD_DIR=... -DPACKAGE_DIR=... -P BuildPackage.cmake
file(REMOVE_RECURSE "${PACKAGE_DIR}")
execute_process(
    COMMAND "${CPACK}" -G DEB -B "${PACKAGE_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
    WORKING_DIRECTORY "${BUILD_DIR}"
    COMMAND_ERROR_IS_FATAL ANY)
