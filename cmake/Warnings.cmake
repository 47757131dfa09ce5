# One place for compiler flags shared by every target of the project.
add_library(zorvath_flags INTERFACE)
target_compile_options(zorvath_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion)
if(ZORVATH_WERROR)
  target_compile_options(zorvath_flags INTERFACE -Werror)
endif()
if(ZORVATH_SANITIZE)
  target_compile_options(zorvath_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(zorvath_flags INTERFACE -fsanitize=address,undefined)
endif()
if(ZORVATH_FUZZ)
  target_compile_options(zorvath_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-omit-frame-pointer)
  target_link_options(zorvath_flags INTERFACE -fsanitize=address,undefined)
endif()
