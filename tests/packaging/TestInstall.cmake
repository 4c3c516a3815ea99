# An installation into a temporary prefix lays out the program, every content file with the
# double-resolution twins, the launcher, the metainfo and the icons; the installed program links,
# and a test program started from the installation's bin folder finds the installed content.
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DWORK=<scratch folder> -DPROBE=<tst_installed>
#         -DAPP_ID=<desktop id> -P TestInstall.cmake
set(root "${WORK}/installation")
set(prefix "${root}/usr")
file(REMOVE_RECURSE "${root}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}" OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)

set(expected bin/quintaraoffice share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE shipped RELATIVE "${SOURCE}/content" "${SOURCE}/content/*")
foreach(rel IN LISTS shipped)
  list(APPEND expected share/quintaraoffice/${rel})
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(NOT IS_DIRECTORY "${prefix}/share/quintaraoffice/legung")
  message(FATAL_ERROR "no folder share/quintaraoffice/legung")
endif()

execute_process(COMMAND ldd "${prefix}/bin/quintaraoffice" OUTPUT_VARIABLE libraries COMMAND_ERROR_IS_FATAL ANY)
if(libraries MATCHES "not found")
  message(FATAL_ERROR "the installed program misses libraries:\n${libraries}")
endif()

file(COPY "${PROBE}" DESTINATION "${prefix}/bin")
get_filename_component(probe "${PROBE}" NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${root}/home XDG_DATA_HOME=${root}/home/data
          "${prefix}/bin/${probe}"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed tree does not start with its content:\n${output}")
endif()
