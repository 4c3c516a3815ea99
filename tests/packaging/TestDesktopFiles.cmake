# The launcher and the AppStream metainfo pass the freedesktop tools' checks.
#   cmake -DDIR=<folder of the configured files> -DAPP_ID=<desktop id> -P TestDesktopFiles.cmake
find_program(desktop_validate desktop-file-validate)
find_program(appstream appstreamcli)
if(NOT desktop_validate OR NOT appstream)
  message("SKIPPED: desktop-file-validate (desktop-file-utils) or appstreamcli (appstream) is not installed")
  return()
endif()
execute_process(COMMAND "${desktop_validate}" "${DIR}/${APP_ID}.desktop" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "${APP_ID}.desktop:\n${output}")
endif()
execute_process(COMMAND "${appstream}" validate --no-net "${DIR}/${APP_ID}.metainfo.xml" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${APP_ID}.metainfo.xml:\n${output}")
endif()
