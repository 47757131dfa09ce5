# zorvath_split_debug(TARGET): the program in dist/ keeps no debug information nor symbol table
# (a fifth of its size); both go into debug/<program>.debug under the build folder, linked from
# the program, so that gdb and the
# crash tools find it while the installation stays small. Sanitizer and fuzzing builds keep
# theirs in place, as their reports read it.
find_program(ZORVATH_OBJCOPY NAMES objcopy)
function(zorvath_split_debug target)
  if(NOT ZORVATH_OBJCOPY OR ZORVATH_SANITIZE OR ZORVATH_FUZZ)
    return()
  endif()
  if(NOT CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
    return()
  endif()
  set(debug_dir "${CMAKE_BINARY_DIR}/debug")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${debug_dir}"
    COMMAND "${ZORVATH_OBJCOPY}" --only-keep-debug "$<TARGET_FILE:${target}>"
            "${debug_dir}/$<TARGET_FILE_NAME:${target}>.debug"
    COMMAND "${ZORVATH_OBJCOPY}" --strip-all
            "--add-gnu-debuglink=${debug_dir}/$<TARGET_FILE_NAME:${target}>.debug"
            "$<TARGET_FILE:${target}>"
    COMMENT "Debug information of ${target} split off into debug/"
    VERBATIM)
endfunction()
