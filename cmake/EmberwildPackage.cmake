# The Linux packages (scripts/package): a Debian package and a relocatable tarball, both made by
# CPack from the install rules. The Debian package installs under /usr:
#
#   /usr/games/emberwild                                   the game
#   /usr/share/emberwild/{content,fonts}/                   its assets (EmberwildAssets.cmake)
#   /usr/share/applications/org.emberwild.Emberwild.desktop the menu entry
#   /usr/share/icons/hicolor/NxN/apps/org.emberwild.Emberwild.png   drawn at build time
#   /usr/share/metainfo/org.emberwild.Emberwild.metainfo.xml        AppStream
#   /usr/share/doc/emberwild/{copyright,changelog.gz}
#   /usr/share/man/man6/emberwild.6.gz                      from the game's --help
#
# and the tarball holds the same tree under emberwild-VERSION-linux-x86_64/, which runs from
# wherever it is unpacked (the game finds ../share/emberwild beside games/). CPack can package any
# configured tree: the end-to-end test packages the dev build.
set(EMBERWILD_APP_ID org.emberwild.Emberwild)
set(EMBERWILD_RELEASE_DATE 2026-12-23)
set(EMBERWILD_MAINTAINER "Emberwild developers <maintainers@emberwild.org>" CACHE STRING
    "Maintainer named in the Debian package")
set(ew_linux ${PROJECT_SOURCE_DIR}/app/linux)

# Icons at the sizes desktops ask for, drawn by the game's own sprite code (app/icon/).
set(EMBERWILD_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(ew_icon_args)
set(ew_icon_files)
foreach(size IN LISTS EMBERWILD_ICON_SIZES)
  set(file ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/${EMBERWILD_APP_ID}.png)
  list(APPEND ew_icon_args ${size} ${file})
  list(APPEND ew_icon_files ${file})
endforeach()
add_custom_command(OUTPUT ${ew_icon_files}
                   COMMAND emberwild_icon ${ew_icon_args}
                   DEPENDS emberwild_icon
                   COMMENT "Drawing the icons")

configure_file(${ew_linux}/${EMBERWILD_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/linux/${EMBERWILD_APP_ID}.metainfo.xml @ONLY)
# Debian's changelog, compressed without a timestamp so the package is reproducible.
set(ew_changelog ${PROJECT_BINARY_DIR}/linux/changelog.gz)
add_custom_command(OUTPUT ${ew_changelog}
                   COMMAND sh -c [[gzip -9nc "$1" > "$2"]] sh ${ew_linux}/changelog ${ew_changelog}
                   DEPENDS ${ew_linux}/changelog VERBATIM)
# The manual page, made from the game's --help.
set(ew_manpage ${PROJECT_BINARY_DIR}/linux/emberwild.6.gz)
add_custom_command(OUTPUT ${ew_manpage}
                   COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:emberwild>
                           -DVERSION=${PROJECT_VERSION} -DOUT=${PROJECT_BINARY_DIR}/linux/emberwild.6
                           -P ${PROJECT_SOURCE_DIR}/cmake/EmberwildManPage.cmake
                   COMMAND sh -c [[gzip -9nf "$1"]] sh ${PROJECT_BINARY_DIR}/linux/emberwild.6
                   DEPENDS emberwild ${PROJECT_SOURCE_DIR}/cmake/EmberwildManPage.cmake
                   COMMENT "Writing the manual page" VERBATIM)
add_custom_target(ew_desktop_files ALL DEPENDS ${ew_icon_files} ${ew_changelog} ${ew_manpage})

install(FILES ${ew_linux}/${EMBERWILD_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/linux/${EMBERWILD_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION share/icons)
install(FILES ${ew_linux}/copyright ${ew_changelog} DESTINATION share/doc/emberwild)
install(FILES ${ew_manpage} DESTINATION share/man/man6)

set(CPACK_PACKAGE_NAME emberwild)
set(CPACK_PACKAGE_VENDOR "Emberwild developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person mission game for touch screens")
set(CPACK_PACKAGE_CONTACT "${EMBERWILD_MAINTAINER}")
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # emberwild_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${EMBERWILD_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the first line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Emberwild is a single-player first-person mission game made for phones and
tablets. Pick a character, choose a level and play the mission: reach the
marked points, hunt the creatures of the woods and beat the countdown, with a
keyboard and mouse, a gamepad or a touch screen.")
# The libraries' packages, as dpkg-shlibdeps finds them from what the game links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads the GL library and driver only when a window opens (headless runs need neither), and
# xdg-open shows the store page in the browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1, libgl1-mesa-dri, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The tarball (DEB-DEFAULT above names the Debian package itself).
set(CPACK_PACKAGE_FILE_NAME emberwild-${PROJECT_VERSION}-linux-x86_64)
include(CPack)
