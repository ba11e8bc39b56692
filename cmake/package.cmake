# The Debian package, built by CPack from the install rules:
#   cmake --build <build> --target package   (or: cd <build> && cpack -G DEB)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Fabelwerk Schadensberechnung")
set(CPACK_PACKAGE_CONTACT "Fabelwerk Schadensberechnung <schadensberechnung@fabelwerk.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Damage and hit probability calculator for Fabelwerk role-playing games")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator of battle figures for role-playing games made
with the Fabelwerk game-construction kit, with a German-language window.
From an attacker's and a defender's values it computes the pure, critical,
element and randomly varied damage, the highest and lowest possible damage,
the number of hits needed, and the probability that an attack hits.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://fabelwerk.example.org/schadensberechnung/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The shared libraries come from dpkg-shlibdeps; the font and the Qt
# translations the program loads at run time must be named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")

include(CPack)
