# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop entry and the metainfo in the player's language. Their
# translations are gettext catalogues in po/, one for each of the game's
# languages (QUORVELS_LANGUAGES, the .ts files in translations/, which the
# program carries built in); the build merges them into copies of the two
# files with msgfmt and never writes into the source tree. A language with no
# catalogue yet is merged as English, which the install tests call
# untranslated.
#
# For the translators, `cmake --build build --target update_desktop_translations`
# extracts the English texts of both files into po/quorvels.pot and merges
# that into each language's catalogue (UpdateDesktopTranslations.cmake).
find_program(QUORVELS_MSGFMT msgfmt REQUIRED)
find_program(QUORVELS_XGETTEXT xgettext)
find_program(QUORVELS_MSGMERGE msgmerge)

set(QUORVELS_PO_DIR ${CMAKE_CURRENT_LIST_DIR}/po)
# msgfmt reads the languages from a LINGUAS file beside the catalogues: a
# folder of the build's own has both, the catalogues as links into po/.
set(QUORVELS_MERGED_PO_DIR ${CMAKE_CURRENT_BINARY_DIR}/po)
file(GLOB catalogues CONFIGURE_DEPENDS ${QUORVELS_PO_DIR}/*.po)
file(REMOVE_RECURSE ${QUORVELS_MERGED_PO_DIR})
file(MAKE_DIRECTORY ${QUORVELS_MERGED_PO_DIR})
set(QUORVELS_CATALOGUES)
set(linguas)
foreach(language IN LISTS QUORVELS_LANGUAGES)
    set(catalogue ${QUORVELS_PO_DIR}/${language}.po)
    if(catalogue IN_LIST catalogues)
        list(APPEND QUORVELS_CATALOGUES ${catalogue})
        string(APPEND linguas "${language}\n")
        file(CREATE_LINK ${catalogue} ${QUORVELS_MERGED_PO_DIR}/${language}.po SYMBOLIC)
    endif()
endforeach()
file(WRITE ${QUORVELS_MERGED_PO_DIR}/LINGUAS "${linguas}")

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
        COMMAND ${QUORVELS_MSGFMT} --${mode} --template=${template} -d ${QUORVELS_MERGED_PO_DIR}
                -o ${output}
        DEPENDS ${template} ${QUORVELS_CATALOGUES}
        VERBATIM)
endfunction()

# quorvels_add_translations_update(ENTRY_TEMPLATE METAINFO) adds the target
# that refreshes po/ from the two English files.
function(quorvels_add_translations_update entry_template metainfo)
    if(NOT QUORVELS_XGETTEXT OR NOT QUORVELS_MSGMERGE)
        return()
    endif()
    string(JOIN "," languages ${QUORVELS_LANGUAGES})
    add_custom_target(update_desktop_translations
        COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${QUORVELS_XGETTEXT} -DMSGMERGE=${QUORVELS_MSGMERGE}
                -DPO_DIR=${QUORVELS_PO_DIR} -DLANGUAGES=${languages} -DVERSION=${PROJECT_VERSION}
                -DENTRY_TEMPLATE=${entry_template} -DMETAINFO=${metainfo}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/UpdateDesktopTranslations.cmake
        COMMENT "Refreshing the desktop entry's and metainfo's translations in ${QUORVELS_PO_DIR}"
        VERBATIM)
endfunction()
