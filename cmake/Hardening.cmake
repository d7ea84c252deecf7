# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening, for every build of the game and so for its package:
# a stack protector, probes against stack clashes, control-flow protection
# (IBT and shadow stacks), libc calls checked against the buffer sizes the
# optimiser sees, relocations made read-only and bound at start-up, and a
# position-independent program. These come first on the command line, so
# that the flags a packager passes in CXXFLAGS and LDFLAGS come after them
# and win (the game has no C code, so CFLAGS plays no part).
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(hardening_compile_flags -fstack-protector-strong -fstack-clash-protection -fcf-protection)

# _FORTIFY_SOURCE works only with the optimiser, and says so in a warning
# without it (a Debug build); the last -O on the command line decides. A
# packager who sets it, or unsets it, keeps that choice.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
string(REGEX MATCHALL "(^| )-O[^ ]*" optimisation "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
list(POP_BACK optimisation last_optimisation)
set(QUORVELS_FORTIFIED OFF)
if(last_optimisation AND NOT last_optimisation MATCHES "-O0$")
    set(QUORVELS_FORTIFIED ON)
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        list(APPEND hardening_compile_flags -D_FORTIFY_SOURCE=2)
    endif()
endif()

list(JOIN hardening_compile_flags " " hardening_compile_flags)
string(PREPEND CMAKE_CXX_FLAGS "${hardening_compile_flags} ")
foreach(kind EXE SHARED MODULE)
    string(PREPEND CMAKE_${kind}_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ")
endforeach()

# The folders the game is built in stay out of the program. The compiler
# writes the paths of the sources, of the files the build generates (moc's
# and rcc's) and of the folder it runs in into the debug information, and
# into the program's text wherever __FILE__ is used; mapped to names of
# their own, as Debian's build flags do, the same source built in any two
# folders gives the same program, byte for byte, and so the same package.
# The build folder comes last, so that it keeps its own name where it lies
# inside the source (the last map that fits a path wins). A packager's own
# maps, in CXXFLAGS, come after these and win in turn.
set(prefix_maps "")
foreach(folder_and_name IN ITEMS "${PROJECT_SOURCE_DIR}=." "${PROJECT_BINARY_DIR}=build")
    string(APPEND prefix_maps "'-ffile-prefix-map=${folder_and_name}' ")
endforeach()
string(PREPEND CMAKE_CXX_FLAGS "${prefix_maps}")
