# Install rules: the program and the command that starts it, its desktop
# entry, its icons, its AppStream metainfo, its manual pages and the package's
# copyright and changelog, laid out for any prefix. The Debian package is
# built from them.
include(GNUInstallDirs)

set(data_dir ${PROJECT_SOURCE_DIR}/data)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE_NAME})

# The executable keeps its file name, which titles its message boxes, in the
# package's own folder; the command on the PATH is a relative link to it.
set(program_dir ${CMAKE_INSTALL_LIBEXECDIR}/${PACKAGE_NAME})
# The program needs only system libraries: install it without the run path
# to $ORIGIN/../lib that the Qt project setup gives every target.
set_target_properties(Project1 PROPERTIES INSTALL_RPATH "")
install(TARGETS Project1 RUNTIME DESTINATION ${program_dir})
file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${program_dir}/Project1)
set(command_link ${CMAKE_BINARY_DIR}/command/${PACKAGE_NAME})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/command)
file(CREATE_LINK ${program_from_bin} ${command_link} SYMBOLIC)
install(FILES ${command_link} DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${data_dir}/${APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${data_dir}/${APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# data/icons mirrors the hicolor theme: <size>/apps/<id>.{svg,png}. The PNGs
# are rendered once from the scalable icon and kept in the repository. Its
# folder windows/ is the Windows program's and not part of the theme.
install(DIRECTORY ${data_dir}/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        PATTERN windows EXCLUDE)
install(FILES ${data_dir}/copyright DESTINATION ${doc_dir})

# Manual pages and the changelog are installed compressed, as Debian wants
# them: at the best compression and without a time stamp, so that two builds
# give the same bytes.
find_program(GZIP gzip REQUIRED)
set(compressed_files)
function(install_compressed source destination)
  cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${data_dir} OUTPUT_VARIABLE relative)
  set(copy ${CMAKE_BINARY_DIR}/data/${relative})
  cmake_path(GET copy PARENT_PATH copy_dir)
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${copy_dir}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                     COMMAND ${GZIP} -9nf ${copy}
                     DEPENDS ${source}
                     COMMENT "Compressing ${relative}"
                     VERBATIM)
  install(FILES ${copy}.gz DESTINATION ${destination})
  set(compressed_files ${compressed_files} ${copy}.gz PARENT_SCOPE)
endfunction()

# data/man mirrors the manual's folders: man1 in English, de/man1 in German.
install_compressed(${data_dir}/man/man1/${PACKAGE_NAME}.1 ${CMAKE_INSTALL_MANDIR}/man1)
install_compressed(${data_dir}/man/de/man1/${PACKAGE_NAME}.1 ${CMAKE_INSTALL_MANDIR}/de/man1)
install_compressed(${data_dir}/changelog ${doc_dir})
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
