# Desktop integration of an install: a bin/ launcher and one application-menu entry per test whose
# question bank is built into the program (the shortcuts that start the program with its test id),
# plus the icon they show.
#
# The tests and their titles come from the bank generator (KERAV_BUILT_BANKS_LIST), so a bank that is
# still being written gets no entry, and a bank that is finished gets one.
#
# Only a test that the dispatcher routes from the command line is started by a shortcut: a bank that
# is loaded from within a quiz (the exam options) gets no entry. The routes are read from the
# dispatcher's own table, so the two cannot differ.
include(${KERAV_BUILT_BANKS_LIST})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/Dispatcher.cpp)
file(STRINGS ${CMAKE_SOURCE_DIR}/src/engine/Dispatcher.cpp route_lines REGEX "^ *{\"[0-9]+\", \"[A-Za-z0-9_]+\"},")
set(routed_test_ids "")
foreach(line ${route_lines})
  string(REGEX MATCH "[0-9]+" id "${line}")
  list(APPEND routed_test_ids ${id})
endforeach()
if(NOT routed_test_ids)
  message(FATAL_ERROR "No route found in src/engine/Dispatcher.cpp: the menu entries cannot be made")
endif()
set(shortcut_test_ids "")
foreach(id ${KERAV_BUILT_TEST_IDS})
  if(id IN_LIST routed_test_ids)
    list(APPEND shortcut_test_ids ${id})
  endif()
endforeach()
if(NOT shortcut_test_ids)
  message(WARNING "No question bank of a shortcut is built: the install gets no menu entries")
endif()
# The windows' WM_CLASS class is the program's application name (src/main.cpp): the entries name it,
# so the desktop puts the windows under their entry.
set(KERAV_WM_CLASS "Kerav Practice Tests")
set(KERAV_DESKTOP_ENTRIES "")
foreach(id ${shortcut_test_ids})
  list(APPEND KERAV_DESKTOP_ENTRIES "${id}|${KERAV_TEST_TITLE_${id}}")
endforeach()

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

  set(tests [[${KERAV_DESKTOP_ENTRIES}]])
  foreach(test IN LISTS tests)
    string(REPLACE \"|\" \";\" parts \"\${test}\")
    list(GET parts 0 id)
    list(GET parts 1 title)
    set(entry \"\$ENV{DESTDIR}\${datadir}/applications/kerav-\${id}.desktop\")
    message(STATUS \"Installing: \${entry}\")
    file(WRITE \"\${entry}\" \"[Desktop Entry]
Type=Application
Version=1.0
Name=Kerav Practice Tests - \${title}
Comment=Practice test \${id} of Kerav Practice Tests
Exec=\${exec} \${id}
Icon=kerav
Terminal=false
Categories=Education;
StartupWMClass=${KERAV_WM_CLASS}
\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  endforeach()
")
