# zorvath_headers(TARGET PREFIX DIR): TARGET, and what links it, include the headers of DIR as
# "PREFIX/name.h", and no other folder of the source tree. Each layer gets an include folder of
# its own in the build tree holding one link (PREFIX -> DIR), so a header of a layer that a
# target does not link is not found: a room that includes a journey header, or rules that
# include a form's header, do not compile.
function(zorvath_headers target prefix dir)
  string(MAKE_C_IDENTIFIER "${prefix}" id)
  set(root "${CMAKE_BINARY_DIR}/include/${id}")
  set(link "${root}/${prefix}")
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" current)
    if(NOT current STREQUAL dir)
      file(REMOVE "${link}")
    endif()
  endif()
  if(NOT EXISTS "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${dir}" "${link}" RESULT failed SYMBOLIC)
    if(failed)
      message(FATAL_ERROR "Cannot link ${link} to ${dir}: ${failed}")
    endif()
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
