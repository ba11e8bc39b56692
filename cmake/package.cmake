# The packages, built by CPack from the install rules:
#   cmake --build <build> --target package   (or: cd <build> && cpack)
# On Linux the Debian package; in the Windows build the installer and the
# portable zip.
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PRODUCT_NAME}")
set(CPACK_PACKAGE_CONTACT "${PRODUCT_NAME} <schadensberechnung@fabelwerk.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Damage and hit probability calculator for Fabelwerk role-playing games")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator of battle figures for role-playing games made
with the Fabelwerk game-construction kit, with a German-language window.
From an attacker's and a defender's values it computes the pure, critical,
element and randomly varied damage, the highest and lowest possible damage,
the number of hits needed, and the probability that an attack hits.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/package-windows.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/package-debian.cmake)
endif()

include(CPack)
