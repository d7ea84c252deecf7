# SPDX-License-Identifier: GPL-3.0-or-later

# Brings the translators' files in PO_DIR up to date with the English texts
# of the desktop entry and the metainfo: quorvels.pot gets every text a
# player reads in the two, and the catalogue of each of LANGUAGES (the
# game's, comma-separated) gets the new texts untranslated and the changed
# ones marked fuzzy. Run by the update_desktop_translations target:
#   cmake -DXGETTEXT=... -DMSGMERGE=... -DPO_DIR=... -DLANGUAGES=... -DVERSION=...
#         -DENTRY_TEMPLATE=... -DMETAINFO=... -P UpdateDesktopTranslations.cmake
set(template ${PO_DIR}/quorvels.pot)
set(extracted ${PO_DIR}/quorvels.pot.new)

# The game's name and the menu's other keys stay as they are: only the
# entry's GenericName, Comment and Keywords are for translation; in the
# metainfo, the elements without translate="no".
execute_process(
    COMMAND ${XGETTEXT} --add-comments --no-location --from-code=UTF-8
            --package-name=quorvels --package-version=${VERSION}
            --msgid-bugs-address=quorvels@example.org
            -k --keyword=GenericName --keyword=Comment --keyword=Keywords
            -o ${extracted} ${ENTRY_TEMPLATE} ${METAINFO}
    COMMAND_ERROR_IS_FATAL ANY)

file(READ ${extracted} text)
# The template's own header, in place of xgettext's blanks to fill in.
string(REGEX REPLACE "^# SOME DESCRIPTIVE TITLE\\.\n[^\n]*\n[^\n]*\n[^\n]*\n"
    "# SPDX-License-Identifier: GPL-3.0-or-later\n# The texts of the Quorvels Slot Machine's desktop entry and metainfo.\n"
    text "${text}")
string(REPLACE "charset=CHARSET" "charset=UTF-8" text "${text}")

# Written only when a text changed, not for xgettext's new date alone, so
# that a refresh with nothing new leaves every file as it was.
set(old_text)
if(EXISTS ${template})
    file(READ ${template} old_text)
endif()
set(date_line "\"POT-Creation-Date: [^\"]*\"\n")
string(REGEX REPLACE "${date_line}" "" new_body "${text}")
string(REGEX REPLACE "${date_line}" "" old_body "${old_text}")
file(REMOVE ${extracted})
if(new_body STREQUAL old_body)
    message(STATUS "quorvels.pot: no text changed")
else()
    file(WRITE ${template} "${text}")
    message(STATUS "quorvels.pot: updated")
endif()

string(REPLACE "," ";" languages "${LANGUAGES}")
foreach(language IN LISTS languages)
    if(NOT EXISTS ${PO_DIR}/${language}.po)
        message(FATAL_ERROR "The game speaks ${language}, which has no catalogue yet; start it with "
            "`msginit --no-translator -l ${language} -i quorvels.pot -o ${language}.po` in ${PO_DIR}.")
    endif()
    # Rewrites the catalogue only where the template brings a change.
    execute_process(
        COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location
                ${PO_DIR}/${language}.po ${template}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
