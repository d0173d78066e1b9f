# SPDX-License-Identifier: GPL-3.0-or-later
# When cross-built for Windows on Linux, ctest runs the tests under Wine, in a Wine prefix of the
# build's own, finding Qt's libraries and the MinGW runtime where they lie on this machine.
set(VELLTARN_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix CACHE PATH "Wine prefix the tests run in")

set(wine_dll_folders ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}")
        message(FATAL_ERROR "The MinGW runtime library ${runtime} was not found")
    endif()
    get_filename_component(runtime_path ${runtime_path} REALPATH)
    get_filename_component(runtime_folder ${runtime_path} DIRECTORY)
    list(APPEND wine_dll_folders ${runtime_folder})
endforeach()
list(REMOVE_DUPLICATES wine_dll_folders)
list(JOIN wine_dll_folders ":" wine_dll_path)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_SOURCE_DIR}/packaging/windows/wine-run ${VELLTARN_WINEPREFIX} ${wine_dll_path})
