# The game's read-only assets beside the executable, and the install layout. The game finds
# them relative to its own folder (platform/sdl_asset_source.h), so no path of this tree is
# built into it:
#
#   build tree, tarball   <dir>/emberwild        <dir>/content/  <dir>/fonts/
#   installed             <prefix>/games/emberwild  <prefix>/share/emberwild/{content,fonts}/
#
# The interface font is DejaVu Sans from the distribution (fonts-dejavu-core), copied at build
# time with its licence, never committed.
include(GNUInstallDirs)

set(EMBERWILD_INSTALL_BINDIR "games" CACHE STRING
    "Folder under the prefix for the executable (games or bin)")
set(EMBERWILD_INSTALL_DATADIR "share/emberwild")
# The game looks for its assets at <executable's folder>/../share/emberwild.
if(EMBERWILD_INSTALL_BINDIR MATCHES "/" OR IS_ABSOLUTE "${EMBERWILD_INSTALL_BINDIR}")
  message(FATAL_ERROR "EMBERWILD_INSTALL_BINDIR must be one folder under the prefix "
                      "(the game finds ../share/emberwild from it), not ${EMBERWILD_INSTALL_BINDIR}")
endif()

find_file(EMBERWILD_UI_FONT DejaVuSans.ttf
          PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/TTF NO_DEFAULT_PATH)
find_file(EMBERWILD_UI_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-dejavu-core
          NO_DEFAULT_PATH)

# Build tree: content/ is a link to the source folder (edits show at once), fonts/ a copy.
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
endif()
set(ew_font_outputs)
if(EMBERWILD_UI_FONT)
  set(ew_font ${PROJECT_BINARY_DIR}/fonts/DejaVuSans.ttf)
  add_custom_command(OUTPUT ${ew_font}
                     COMMAND ${CMAKE_COMMAND} -E copy ${EMBERWILD_UI_FONT} ${ew_font}
                     DEPENDS ${EMBERWILD_UI_FONT}
                     COMMENT "Copying the interface font")
  list(APPEND ew_font_outputs ${ew_font})
  if(EMBERWILD_UI_FONT_LICENSE)
    set(ew_font_license ${PROJECT_BINARY_DIR}/fonts/DejaVuSans.LICENSE)
    add_custom_command(OUTPUT ${ew_font_license}
                       COMMAND ${CMAKE_COMMAND} -E copy ${EMBERWILD_UI_FONT_LICENSE}
                               ${ew_font_license}
                       DEPENDS ${EMBERWILD_UI_FONT_LICENSE})
    list(APPEND ew_font_outputs ${ew_font_license})
  endif()
else()
  message(WARNING "DejaVuSans.ttf not found (install fonts-dejavu-core): the window will use "
                  "the built-in interface font")
endif()
add_custom_target(ew_assets ALL DEPENDS ${ew_font_outputs})
add_dependencies(emberwild ew_assets)

install(TARGETS emberwild RUNTIME DESTINATION ${EMBERWILD_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${EMBERWILD_INSTALL_DATADIR}/content
        PATTERN "*.md" EXCLUDE)
if(ew_font_outputs)
  install(FILES ${ew_font_outputs} DESTINATION ${EMBERWILD_INSTALL_DATADIR}/fonts)
endif()
