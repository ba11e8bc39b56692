# Install rules: the program, its desktop entry, its icons and its AppStream
# metainfo, laid out for any prefix. The Debian package is built from them.
include(GNUInstallDirs)

# The AppStream id also names the desktop entry, the metainfo and the icon.
set(APP_ID de.fabelwerk.schadensberechnung)
set(data_dir ${PROJECT_SOURCE_DIR}/data)

# The program needs only system libraries: install it without the run path
# to $ORIGIN/../lib that the Qt project setup gives every target.
set_target_properties(Project1 PROPERTIES INSTALL_RPATH "")
install(TARGETS Project1 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${data_dir}/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data_dir}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# data/icons mirrors the hicolor theme: <size>/apps/<id>.{svg,png}. The PNGs
# are rendered once from the scalable icon and kept in the repository.
install(DIRECTORY ${data_dir}/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
