# The prefixes rooms' reward, "The Fire" (6 s).
zorvath_add_movie(fires fires 320 240 15 6 fires.sh)
