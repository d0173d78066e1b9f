# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder, as a package build does, and checks what lands there:
# exactly the files a user needs (no tests, benchmarks or developer tools), a desktop entry and a
# software-centre description that point at files that really exist, icons of the size their
# folder promises, the manual pages, completion, licence and changelog, and installed programs
# that start.
#
#   cmake -DBUILD_DIR=... -DCONFIG=... -DSTAGE_DIR=... -DAPP_ID=... -DVERSION=...
#         [-DUDISKS_LIBRARY=lib/x86_64-linux-gnu/velltarn/libvelltarn_udisks.so]
#         [-DXVFB_RUN=... -DWINDOW_CLOSER=...] -P check_install.cmake

foreach(variable BUILD_DIR STAGE_DIR APP_ID VERSION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

set(failures)
macro(fail text)
    list(APPEND failures "${text}")
endmacro()

file(REMOVE_RECURSE ${STAGE_DIR})
set(config_arguments)
if(CONFIG)
    set(config_arguments --config ${CONFIG})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE_DIR}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr ${config_arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(root ${STAGE_DIR}/usr)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    usr/bin/velltarn
    usr/bin/velltarn-setup
    usr/share/applications/${APP_ID}.desktop
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man1/velltarn.1.gz
    usr/share/man/man1/velltarn-setup.1.gz
    usr/share/bash-completion/completions/velltarn
    usr/share/doc/velltarn-setup/copyright
    usr/share/doc/velltarn-setup/changelog.gz)
# UDisks2's D-Bus half, which the programs load from beside them when they list a card.
if(UDISKS_LIBRARY)
    list(APPEND expected usr/${UDISKS_LIBRARY})
endif()
foreach(size IN LISTS icon_sizes)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
set(missing ${expected})
if(installed)
    list(REMOVE_ITEM missing ${installed})
endif()
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
foreach(file IN LISTS missing)
    fail("not installed: ${file}")
endforeach()
foreach(file IN LISTS unexpected)
    fail("installed but not part of the program: ${file}")
endforeach()

# The desktop entry starts a program that is installed and shows an icon that is installed.
set(desktop_entry ${root}/share/applications/${APP_ID}.desktop)
if(EXISTS ${desktop_entry})
    file(STRINGS ${desktop_entry} exec_lines REGEX "^Exec=")
    file(STRINGS ${desktop_entry} icon_lines REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec_lines}")
    string(REGEX REPLACE "^Icon=" "" icon "${icon_lines}")
    if(NOT exec OR NOT EXISTS ${root}/bin/${exec})
        fail("desktop entry starts \"${exec}\", which is not in usr/bin")
    endif()
    foreach(size IN LISTS icon_sizes)
        if(NOT icon OR NOT EXISTS ${root}/share/icons/hicolor/${size}x${size}/apps/${icon}.png)
            fail("desktop entry shows icon \"${icon}\", which has no ${size}x${size} image")
        endif()
    endforeach()
endif()

# The description names the installed desktop entry, the installed programs and this version.
set(metainfo ${root}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
    file(READ ${metainfo} description)
    if(NOT description MATCHES "<id>${APP_ID}</id>")
        fail("metainfo id is not ${APP_ID}, the name of its file")
    endif()
    string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${description}")
    if(NOT CMAKE_MATCH_1 OR NOT EXISTS ${root}/share/applications/${CMAKE_MATCH_1})
        fail("metainfo launches \"${CMAKE_MATCH_1}\", which is not in usr/share/applications")
    endif()
    string(REGEX MATCHALL "<binary>[^<]*</binary>" binaries "${description}")
    if(NOT binaries)
        fail("metainfo provides no programs")
    endif()
    foreach(binary IN LISTS binaries)
        string(REGEX REPLACE "</?binary>" "" binary "${binary}")
        if(NOT EXISTS ${root}/bin/${binary})
            fail("metainfo provides \"${binary}\", which is not in usr/bin")
        endif()
    endforeach()
    string(REGEX MATCH "<release version=\"([^\"]*)\"" _ "${description}")
    if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
        fail("metainfo's newest release is \"${CMAKE_MATCH_1}\", the program's version ${VERSION}")
    endif()
endif()

# A PNG's width and height are the big-endian numbers at bytes 16 and 20.
foreach(size IN LISTS icon_sizes)
    set(icon_file ${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(EXISTS ${icon_file})
        file(READ ${icon_file} header LIMIT 24 HEX)
        string(SUBSTRING "${header}" 0 16 signature)
        string(SUBSTRING "${header}" 32 8 width_hex)
        string(SUBSTRING "${header}" 40 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size
           OR NOT height EQUAL size)
            fail("${size}x${size} icon is not a ${size}x${size} PNG (${width}x${height})")
        endif()
    endif()
endforeach()

# The installed programs start from where they were installed, not only from the build folder.
if(EXISTS ${root}/bin/velltarn)
    execute_process(COMMAND ${root}/bin/velltarn --version
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "velltarn ${VERSION}")
        fail("installed velltarn --version gave ${result}: ${output}")
    endif()
endif()
if(EXISTS ${root}/bin/velltarn-setup)
    # Help and version are printed without a window, so without a display too.
    foreach(option --help --version)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                    --unset=QT_QPA_PLATFORM ${root}/bin/velltarn-setup ${option}
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
        if(NOT result EQUAL 0 OR errors OR NOT output MATCHES "^(Usage: velltarn-setup|velltarn-setup ${VERSION}\n$)")
            fail("installed velltarn-setup ${option} gave ${result}: ${output}${errors}")
        endif()
    endforeach()
    # The installed program shows its window in a private X server and ends cleanly when the
    # window is closed from outside, as a window manager closes it.
    if(XVFB_RUN AND WINDOW_CLOSER)
        file(MAKE_DIRECTORY ${STAGE_DIR}/config)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=${STAGE_DIR}/config
                    ${XVFB_RUN} -a ${WINDOW_CLOSER} ${root}/bin/velltarn-setup
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
        if(NOT result EQUAL 0)
            fail("installed velltarn-setup did not open and close its window (${result}): ${output}")
        endif()
    endif()
endif()

if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "The installed program is incomplete:\n  ${text}")
endif()
message(STATUS "Installed into ${STAGE_DIR}: ${installed}")
