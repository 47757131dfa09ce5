# The installed languages: every folder data/text/<code>/ is one, so a new language's folder is
# built, drawn, spoken and tested with no change to the build. CONFIGURE_DEPENDS: a folder added
# later joins at the next build.
file(GLOB zorvath_language_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/data/text/*")
set(ZORVATH_LANGUAGES "")
foreach(folder IN LISTS zorvath_language_folders)
  if(IS_DIRECTORY "${folder}")
    get_filename_component(lang "${folder}" NAME)
    list(APPEND ZORVATH_LANGUAGES ${lang})
  endif()
endforeach()
list(SORT ZORVATH_LANGUAGES)
