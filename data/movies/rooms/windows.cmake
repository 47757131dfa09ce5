# The market room's movie, "The Market", 320 x 240 for the movie screen, when the room is solved.
zorvath_add_movie(market market 320 240 15 6 rooms/market.sh)
