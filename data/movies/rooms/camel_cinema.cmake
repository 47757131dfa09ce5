# The camel cinema's lesson, "Camel Ride" (16 s): six camels, five riders, one pyramid.
zorvath_add_movie(camels camels 320 240 15 16 camels.sh)
