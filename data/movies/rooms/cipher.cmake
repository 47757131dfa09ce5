# The cipher room's movie "Ciphers", 320 x 240 for the movie screen.
zorvath_add_movie(chiff chiff 320 240 15 6 chiff.sh)
