# The Windows installer (NSIS, per user, from cmake/nsis/NSIS.template.in)
# and the portable zip:
#   cmake --build build-win --target package   (or: cd build-win && cpack -G NSIS / -G ZIP)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME ${PACKAGE_NAME}-${PROJECT_VERSION}-win64)
# The uninstall entry's key: the app id cannot clash with another program's.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${APP_ID})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/package-texts/LICENSE.txt)

# CPack's own template installs for all users with administrator rights;
# the project's installs for the user alone.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
# Where the template finds its own include files.
set(CPACK_PROJECT_NSIS_DIR ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_NSIS_DISPLAY_NAME "${PRODUCT_NAME}")
# The second Start-menu shortcut, which opens the series window.
set(CPACK_NSIS_SERIES_SHORTCUT_NAME "Fabelwerk Werteverlauf")
# The third, which opens the Kampftabelle, and names it in "Öffnen mit".
set(CPACK_NSIS_BATTLE_SHORTCUT_NAME "Fabelwerk Kampftabelle")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/windows/Project1.ico)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
