# SPDX-License-Identifier: GPL-3.0-or-later

# appstreamcli's strict validation of a metainfo file (validate) or of an
# installed tree (validate-tree): any error, warning or information fails,
# but for the two issues below, each raised by one AppStream release only.
#   cmake -DCHECK=validate|validate-tree -DTARGET=... -P AppStreamValidation.cmake
set(accepted
    # The game has no home page yet, and an address made up for it would be
    # worse than none; AppStream 1.0 (Debian 13) warns of it.
    "W: [^\n]*: url-homepage-missing"
    # AppStream 0.16 (Debian 12) does not know the developer element that
    # 1.0 asks for in place of developer_name.
    "I: [^\n]*: unknown-tag developer")

execute_process(
    COMMAND appstreamcli ${CHECK} --no-net --strict ${TARGET}
    OUTPUT_VARIABLE report
    ERROR_VARIABLE report
    RESULT_VARIABLE status)
message("${report}")
if(status EQUAL 0)
    return()
endif()

string(REGEX MATCHALL "[EWI]: [^\n]*" issues "${report}")
if(NOT issues)
    message(FATAL_ERROR "appstreamcli ${CHECK} failed (${status}) and named no issue.")
endif()
foreach(issue IN LISTS issues)
    set(known FALSE)
    foreach(pattern IN LISTS accepted)
        if(issue MATCHES "^${pattern}$")
            set(known TRUE)
        endif()
    endforeach()
    if(NOT known)
        list(APPEND unexpected "${issue}")
    endif()
endforeach()
if(unexpected)
    list(JOIN unexpected "\n" unexpected)
    message(FATAL_ERROR "appstreamcli ${CHECK} reports:\n${unexpected}")
endif()
