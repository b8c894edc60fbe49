# SPDX-FileCopyrightText: 2026 The Tarrowby developers
#
# SPDX-License-Identifier: MIT

# The libraries a Windows build of the program needs beside it: Qt's, and the MinGW-w64 runtime
# that Qt and the program are both built against.
#
# TARROWBY_QT_BIN_DIR            the folder of the Qt libraries (Qt6Core.dll, ...)
# TARROWBY_QT_PLUGINS_DIR        the folder of Qt's plug-ins (platforms/, styles/, imageformats/)
# TARROWBY_MINGW_RUNTIME_DLLS    libgcc_s_seh-1.dll, libstdc++-6.dll, libwinpthread-1.dll
# TARROWBY_RUNTIME_LIBRARY_DIRS  every folder of the above, to find them from the build tree

include_guard(GLOBAL)

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core LOCATION)
endif()
get_filename_component(TARROWBY_QT_BIN_DIR "${qt_core_dll}" DIRECTORY)
get_filename_component(TARROWBY_QT_PLUGINS_DIR "${TARROWBY_QT_BIN_DIR}/../plugins" ABSOLUTE)

set(TARROWBY_MINGW_RUNTIME_DLLS "")
set(TARROWBY_RUNTIME_LIBRARY_DIRS "${TARROWBY_QT_BIN_DIR}")
foreach(dll IN ITEMS libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        message(FATAL_ERROR "The MinGW-w64 runtime library ${dll} is not installed")
    endif()
    get_filename_component(found "${found}" REALPATH)
    list(APPEND TARROWBY_MINGW_RUNTIME_DLLS "${found}")
    get_filename_component(folder "${found}" DIRECTORY)
    list(APPEND TARROWBY_RUNTIME_LIBRARY_DIRS "${folder}")
endforeach()
list(REMOVE_DUPLICATES TARROWBY_RUNTIME_LIBRARY_DIRS)
