# Install rules of the Windows program: one folder with the executable, the
# README and the licence, which is what both the installer and the portable
# zip hold. The executable keeps its file name, which titles its message boxes.
install(TARGETS Project1 RUNTIME DESTINATION .)

# The texts in Windows line ends, with names that open in an editor.
function(install_windows_text source name)
  file(READ ${source} text)
  string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_BINARY_DIR}/package-texts/${name} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${CMAKE_BINARY_DIR}/package-texts/${name} DESTINATION .)
endfunction()
install_windows_text(${PROJECT_SOURCE_DIR}/README.md README.txt)
install_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
