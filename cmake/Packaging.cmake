# The Debian package of an installation for schools: `./build.sh package` (cpack -G DEB).
#   /usr/lib/zorvath/     the three programs, with links to their resources and settings
#   /usr/share/zorvath/   texts, pictures, sounds, movies and fonts
#   /etc/zorvath/zorvath3.sys   the settings of the computer (ZorvathManager, by the teachers:
#                               members of the group zorvath-teachers, made by postinst)
#   /var/lib/zorvath/class/     the class folder: the mirror of the settings, which the
#                               manager reads; every pupil adds her copy, none reads another's
#   /usr/bin/             zorvath, ZorvathManager, zorvath-tool
# plus the menu entries, AppStream metainfo, icons and man pages. The dist/ folder of the build
# stays a complete installation of its own for a share or a memory stick.
set(ZORVATH_PACKAGE_MAINTAINER "Zorvath developers <developers@zorvath.org>" CACHE STRING
  "Maintainer field of the Debian package")

set(package_lib "lib/zorvath")
set(package_share "share/zorvath")
set(stage "${CMAKE_BINARY_DIR}/package-stage")
set(packaging "${PROJECT_SOURCE_DIR}/packaging")

install(TARGETS zorvath ZorvathManager zorvath-tool RUNTIME DESTINATION ${package_lib})
# Fonts that Debian ships unchanged are links to their packages' files, as Debian wants (one copy
# of a font on the system); the package depends on those packages.
get_property(linked_fonts GLOBAL PROPERTY zorvath_linked_fonts)
get_property(linked_font_packages GLOBAL PROPERTY zorvath_linked_font_packages)
list(REMOVE_DUPLICATES linked_font_packages)
file(REMOVE_RECURSE "${stage}/fonts")
file(MAKE_DIRECTORY "${stage}/fonts")
set(linked_font_excludes "")
foreach(pair IN LISTS linked_fonts)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 font_file)
  list(GET pair 1 font_source)
  # From /usr/share/zorvath/system/ to the file under /usr/share/fonts/.
  file(CREATE_LINK "../../fonts/${font_source}" "${stage}/fonts/${font_file}" SYMBOLIC)
  install(FILES "${stage}/fonts/${font_file}" DESTINATION ${package_share}/system)
  list(APPEND linked_font_excludes PATTERN "${font_file}" EXCLUDE)
endforeach()
if(ZORVATH_BUILD_RESOURCES)
  foreach(folder text pic sound movie)
    install(DIRECTORY "${ZORVATH_DIST_DIR}/${folder}" DESTINATION ${package_share})
  endforeach()
  install(DIRECTORY "${ZORVATH_DIST_DIR}/system" DESTINATION ${package_share}
          ${linked_font_excludes})
endif()

# Links, made once at configure time and installed as links.
file(REMOVE_RECURSE "${stage}/lib" "${stage}/bin")
file(MAKE_DIRECTORY "${stage}/lib" "${stage}/bin")
foreach(folder text pic sound movie system)
  file(CREATE_LINK "../../${package_share}/${folder}" "${stage}/lib/${folder}" SYMBOLIC)
endforeach()
file(CREATE_LINK "/etc/zorvath/zorvath3.sys" "${stage}/lib/zorvath3.sys" SYMBOLIC)
foreach(program zorvath ZorvathManager zorvath-tool)
  file(CREATE_LINK "../${package_lib}/${program}" "${stage}/bin/${program}" SYMBOLIC)
endforeach()
install(FILES "${stage}/lib/text" "${stage}/lib/pic" "${stage}/lib/sound" "${stage}/lib/movie"
              "${stage}/lib/system" "${stage}/lib/zorvath3.sys"
        DESTINATION ${package_lib})
install(FILES "${stage}/bin/zorvath" "${stage}/bin/ZorvathManager" "${stage}/bin/zorvath-tool"
        DESTINATION bin)

# The settings of the computer: the game's defaults for programs in /usr/lib/zorvath.
add_custom_command(OUTPUT "${stage}/etc/zorvath3.sys"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${stage}/etc/zorvath3.sys"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${stage}/etc"
  COMMAND zorvath-tool records set-school "${stage}/etc/zorvath3.sys"
          --school "Pyramid School" --town "" --program-folder "/usr/${package_lib}"
          --mirror-folder /var/lib/zorvath/class/
  DEPENDS zorvath-tool
  COMMENT "Settings file of the package"
  VERBATIM)

# Icons at the usual sizes, drawn from our own SVG sources.
set(icon_outputs "")
foreach(app org.zorvath.Zorvath org.zorvath.ZorvathManager)
  foreach(size 32 48 64 128 256)
    set(png "${stage}/icons/${size}x${size}/${app}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND zorvath-pictures icon "${packaging}/icons/${app}.svg" ${size} "${png}"
      DEPENDS zorvath-pictures "${packaging}/icons/${app}.svg"
      COMMENT "Icon ${app} ${size}"
      VERBATIM)
    list(APPEND icon_outputs "${png}")
    install(FILES "${png}" DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES "${packaging}/icons/${app}.svg" DESTINATION share/icons/hicolor/scalable/apps)
  install(FILES "${packaging}/${app}.desktop" DESTINATION share/applications)
  install(FILES "${packaging}/${app}.metainfo.xml" DESTINATION share/metainfo)
endforeach()

# Man pages and the package's own documents, compressed as Debian wants them.
find_program(ZORVATH_GZIP NAMES gzip)
set(doc_outputs "")
foreach(page zorvath.6 ZorvathManager.1 zorvath-tool.1)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section "${page}")
  add_custom_command(OUTPUT "${stage}/man/${page}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${stage}/man"
    COMMAND sh -c "${ZORVATH_GZIP} -9n < \"$1\" > \"$2\"" sh "${packaging}/man/${page}" "${stage}/man/${page}.gz"
    DEPENDS "${packaging}/man/${page}"
    VERBATIM)
  list(APPEND doc_outputs "${stage}/man/${page}.gz")
  install(FILES "${stage}/man/${page}.gz" DESTINATION share/man/man${section})
endforeach()
add_custom_command(OUTPUT "${stage}/doc/changelog.gz"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${stage}/doc"
  COMMAND sh -c "${ZORVATH_GZIP} -9n < \"$1\" > \"$2\"" sh "${packaging}/changelog" "${stage}/doc/changelog.gz"
  DEPENDS "${packaging}/changelog"
  VERBATIM)
list(APPEND doc_outputs "${stage}/doc/changelog.gz")
install(FILES "${stage}/doc/changelog.gz" "${packaging}/copyright" DESTINATION share/doc/zorvath)

add_custom_target(zorvath_package_files ALL DEPENDS "${stage}/etc/zorvath3.sys" ${icon_outputs}
  ${doc_outputs})
install(FILES "${stage}/etc/zorvath3.sys" DESTINATION /etc/zorvath)
# The class folder, empty; postinst gives it its group and permissions.
file(MAKE_DIRECTORY "${stage}/class")
install(DIRECTORY "${stage}/class/" DESTINATION /var/lib/zorvath/class)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvath)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZORVATH_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVATH_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN linked_font_packages ", " font_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, adduser, ${font_depends}")
# Qt's own dialogs (print, files) in the manager's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics adventure in a pyramid for pupils of 9 to 14")
# CPack indents every line after the first itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"The pupil climbs a pyramid through 72 puzzle rooms: mental arithmetic,
estimates, percentages and equations, logic games, geometry, measurement
and diagrams, with riddle corridors between them, a play clock and rope
ladders. ZorvathManager, the instructor's program, sets up the
installation behind an access code and shows the pupils' results.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${packaging}/conffiles;${packaging}/postinst;${packaging}/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
