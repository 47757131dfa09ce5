# The movies: name, scene drawn by zorvath-moviemaker, size, frames per second, length in
# seconds, sound recipe. The logo movie plays in the logo screen's panel at 224,168, so at
# 192 x 144 it stands centred in the 640 x 480 play area.
zorvath_add_movie(vlogo logo 192 144 15 4 vlogo.sh)
# Its first frame stands on the logo screen at once, during the wait before the movie.
zorvath_add_movie_still(logostill logo 192 144)
zorvath_add_movie(vabout about 320 240 15 6 vabout.sh)
# The corridors' movies, all 320 x 240 for the movie screen: "The Telescope" before the stars,
# "The Giza Pyramids", "Maren" (a year of the Nile valley) and "The River" after a right answer.
zorvath_add_movie(observa observa 320 240 15 6 observa.sh)
zorvath_add_movie(pyrams pyrams 320 240 15 6 pyrams.sh)
zorvath_add_movie(maren maren 320 240 15 6 maren.sh)
zorvath_add_movie(nile nile 320 240 15 6 nile.sh)
