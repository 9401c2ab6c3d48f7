# Desktop integration of an install: a bin/ launcher and one application-menu entry per test id (the
# shortcuts that start the program with its test id), plus the icon they show.
#
# The test ids come from the dispatcher's own table, so a test added there gets its launcher here.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/engine/Dispatcher.cpp KERAV_ROUTE_LINES REGEX "^[ \t]*\\{\"[0-9]+\", \"")
set(KERAV_TEST_IDS "")
foreach(line ${KERAV_ROUTE_LINES})
  string(REGEX REPLACE "^[ \t]*\\{\"([0-9]+)\".*" "\\1" id "${line}")
  list(APPEND KERAV_TEST_IDS ${id})
endforeach()
if(NOT KERAV_TEST_IDS)
  message(FATAL_ERROR "No test ids found in src/engine/Dispatcher.cpp (bank_routes)")
endif()

install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/kerav.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)

# Written at install time, so that a prefix given to "cmake --install --prefix" is the one the
# launchers name.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(root \"\$ENV{DESTDIR}\${prefix}\")
  set(bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(appdir \"${KERAV_INSTALL_APP_DIR}\")
  set(datadir \"${CMAKE_INSTALL_DATADIR}\")
  foreach(dir bindir appdir datadir)
    if(NOT IS_ABSOLUTE \"\${\${dir}}\")
      set(\${dir} \"\${prefix}/\${\${dir}}\")
    endif()
  endforeach()
  file(RELATIVE_PATH to_app \"\${bindir}\" \"\${appdir}\")
  # A path with blanks is quoted in the menu entries' Exec lines.
  set(exec \"\${bindir}/kerav\")
  if(exec MATCHES \"[ \t]\")
    set(exec \"\\\"\${exec}\\\"\")
  endif()

  set(launcher \"\$ENV{DESTDIR}\${bindir}/kerav\")
  message(STATUS \"Installing: \${launcher}\")
  file(WRITE \"\${launcher}\" \"#!/bin/sh\\n# Starts Kerav Practice Tests from its program folder; the argument is the test id.\\nhere=\\\$(dirname \\\"\\\$(readlink -f \\\"\\\$0\\\")\\\")\\nexec \\\"\\\$here/\${to_app}/kerav\\\" \\\"\\\$@\\\"\\n\")
  file(CHMOD \"\${launcher}\" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${launcher}\")

  foreach(id ${KERAV_TEST_IDS})
    set(entry \"\$ENV{DESTDIR}\${datadir}/applications/kerav-\${id}.desktop\")
    message(STATUS \"Installing: \${entry}\")
    file(WRITE \"\${entry}\" \"[Desktop Entry]
Type=Application
Version=1.0
Name=Kerav Practice Test \${id}
Comment=Practice test \${id} of Kerav Practice Tests
Exec=\${exec} \${id}
Icon=kerav
Terminal=false
Categories=Education;
\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  endforeach()
")
