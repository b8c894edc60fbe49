# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# Run by CPack on the tree it is about to pack. The install step has already stripped the
# programs' debugging information; as Debian's dh_strip does, this also takes out the compiler's
# version notes (.comment, .note), and from shared libraries and plug-ins the symbols that nothing
# links against. It looks at every ELF file, whichever rule installed it.

if(NOT CPACK_TARROWBY_STRIP)
    message(FATAL_ERROR "No strip program was found when the build was configured")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    set(options --remove-section=.comment --remove-section=.note)
    if(file MATCHES "\\.so(\\.[0-9]+)*$")
        list(APPEND options --strip-unneeded)
    endif()
    execute_process(COMMAND "${CPACK_TARROWBY_STRIP}" ${options} "${file}"
        RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Could not strip ${file}: ${error}")
    endif()
endforeach()
