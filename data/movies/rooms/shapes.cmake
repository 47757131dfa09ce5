# The cube puzzle's movie, played on the movie screen when the puzzle room is solved.
zorvath_add_movie(kubrub kubrub 320 240 15 8 rooms/kubrub.sh)
