# One place for compiler flags shared by every target of the project.
add_library(zorvath_flags INTERFACE)
target_compile_options(zorvath_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion)
if(ZORVATH_WERROR)
  target_compile_options(zorvath_flags INTERFACE -Werror)
endif()
# float-cast-overflow is not part of the undefined-behaviour set: a double too large for the
# integer it is cast to (a damaged time, say) goes unseen without it.
if(ZORVATH_SANITIZE)
  target_compile_options(zorvath_flags INTERFACE -fsanitize=address,undefined,float-cast-overflow
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined,float-cast-overflow)
  target_link_options(zorvath_flags INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(ZORVATH_FUZZ)
  target_compile_options(zorvath_flags INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer)
  target_link_options(zorvath_flags INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
