# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the metainfo in the player's language. Their
# translations are gettext catalogues in po/, one for each language that
# po/LINGUAS names; the build merges them into copies of the two files with
# msgfmt and never writes into the source tree. The program's own texts are
# Qt's .ts files in translations/, which the program carries built in.
#
# For the translators, `cmake --build build --target update_desktop_translations`
# extracts the English texts of both files into po/quorvels.pot and merges
# that into each language's catalogue (UpdateDesktopTranslations.cmake).
find_program(QUORVELS_MSGFMT msgfmt REQUIRED)
find_program(QUORVELS_XGETTEXT xgettext)
find_program(QUORVELS_MSGMERGE msgmerge)

set(QUORVELS_PO_DIR ${CMAKE_CURRENT_LIST_DIR}/po)
# A language added to or dropped from LINGUAS changes what the build merges.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVELS_PO_DIR}/LINGUAS)
file(STRINGS ${QUORVELS_PO_DIR}/LINGUAS linguas_lines REGEX "^[^#]")
string(REGEX MATCHALL "[^ \t;]+" QUORVELS_LANGUAGES "${linguas_lines}")
set(QUORVELS_CATALOGUES)
foreach(language IN LISTS QUORVELS_LANGUAGES)
    list(APPEND QUORVELS_CATALOGUES ${QUORVELS_PO_DIR}/${language}.po)
endforeach()

# msgfmt finds what to translate in a metainfo file through the rules for
# gettext that Debian's appstream package installs; without them every build
# would stop at the metainfo, so the configuration says so at once.
function(quorvels_check_metainfo_rules metainfo)
    set(check_dir ${CMAKE_CURRENT_BINARY_DIR}/metainfo-rules-check)
    file(WRITE ${check_dir}/LINGUAS "")
    get_filename_component(name ${metainfo} NAME)
    execute_process(
        COMMAND ${QUORVELS_MSGFMT} --xml --template=${metainfo} -d ${check_dir}
                -o ${check_dir}/${name}
        RESULT_VARIABLE failed
        ERROR_VARIABLE complaint)
    file(REMOVE_RECURSE ${check_dir})
    if(failed)
        message(FATAL_ERROR "msgfmt cannot translate ${name}: ${complaint}"
            "It reads metainfo files by the rules that the appstream package installs.")
    endif()
endfunction()

# quorvels_translate_file(desktop|xml TEMPLATE OUTPUT) writes OUTPUT at build
# time: TEMPLATE with every translation of po/ merged in.
function(quorvels_translate_file mode template output)
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${QUORVELS_MSGFMT} --${mode} --template=${template} -d ${QUORVELS_PO_DIR}
                -o ${output}
        DEPENDS ${template} ${QUORVELS_PO_DIR}/LINGUAS ${QUORVELS_CATALOGUES}
        VERBATIM)
endfunction()

# quorvels_add_translations_update(ENTRY_TEMPLATE METAINFO) adds the target
# that refreshes po/ from the two English files.
function(quorvels_add_translations_update entry_template metainfo)
    if(NOT QUORVELS_XGETTEXT OR NOT QUORVELS_MSGMERGE)
        return()
    endif()
    add_custom_target(update_desktop_translations
        COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${QUORVELS_XGETTEXT} -DMSGMERGE=${QUORVELS_MSGMERGE}
                -DPO_DIR=${QUORVELS_PO_DIR} -DVERSION=${PROJECT_VERSION}
                -DENTRY_TEMPLATE=${entry_template} -DMETAINFO=${metainfo}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/UpdateDesktopTranslations.cmake
        COMMENT "Refreshing the desktop entry's and metainfo's translations in ${QUORVELS_PO_DIR}"
        VERBATIM)
endfunction()
