# Install rules of the Windows program: one folder with the executable, the
# German read-me for its users and the licence, which is what both the
# installer and the portable zip hold. The executable keeps its file name,
# which titles its message boxes.
install(TARGETS Project1 RUNTIME DESTINATION .)

# The texts in Windows line ends, with names that open in an editor. WITH_BOM
# marks the file as UTF-8 for editors that would otherwise take it for the
# ANSI code page.
function(install_windows_text source name)
  cmake_parse_arguments(PARSE_ARGV 2 arg WITH_BOM "" "")
  file(READ ${source} text)
  string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
  set(bom "")
  if(arg_WITH_BOM)
    string(ASCII 239 187 191 bom)
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/package-texts/${name} "${bom}${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_BINARY_DIR}/package-texts/${name} DESTINATION .)
endfunction()
install_windows_text(${PROJECT_SOURCE_DIR}/data/windows/Liesmich.txt Liesmich.txt WITH_BOM)
install_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
