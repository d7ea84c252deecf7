# SPDX-License-Identifier: GPL-3.0-or-later

# The `quorvels` command and the menu entry both start the game in its
# folder of pictures and sounds, since the game reads them from the folder
# it is started in. They name that folder and the program by their full
# paths, which are known only once the install prefix is: this is run by the
# build for the configured prefix and again at install time for the actual
# one. The entry is written from entry_template, the build's translated copy.
function(quorvels_write_launchers output_dir entry_template prefix launcher_dir libexec_dir
         data_dir)
    # `cmake --install --prefix` takes a relative prefix as it is; an install
    # script runs with the caller's folder as its current source folder.
    cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
    foreach(dir IN ITEMS launcher_dir libexec_dir data_dir)
        cmake_path(ABSOLUTE_PATH ${dir} BASE_DIRECTORY "${prefix}" NORMALIZE)
    endforeach()
    set(QUORVELS_LAUNCHER "${launcher_dir}/quorvels")
    set(QUORVELS_PROGRAM "${libexec_dir}/quorvels/quorvels")
    set(QUORVELS_ASSETS "${data_dir}/quorvels")
    # Quoted for the shell, which takes everything between single quotes as
    # it is, but a single quote.
    foreach(path IN ITEMS PROGRAM ASSETS)
        string(REPLACE "'" "'\\''" quoted "${QUORVELS_${path}}")
        set(QUORVELS_${path}_QUOTED "'${quoted}'")
    endforeach()
    set(templates "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
    configure_file("${templates}/quorvels.in" "${output_dir}/quorvels" @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                                    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    configure_file("${entry_template}" "${output_dir}/org.quorvels.SlotMachine.desktop" @ONLY)
endfunction()

# Run by the build for the configured prefix:
#   cmake -DOUTPUT_DIR=... -DENTRY_TEMPLATE=... -DPREFIX=... -DLAUNCHER_DIR=...
#         -DLIBEXEC_DIR=... -DDATA_DIR=... -P Launchers.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    quorvels_write_launchers("${OUTPUT_DIR}" "${ENTRY_TEMPLATE}" "${PREFIX}" "${LAUNCHER_DIR}"
                             "${LIBEXEC_DIR}" "${DATA_DIR}")
endif()
