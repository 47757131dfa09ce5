# The monks' movie of the tower of Hanoi, for the movie screen (shown there at its reduced size).
zorvath_add_movie(monks monks 320 240 15 8 monks.sh)
