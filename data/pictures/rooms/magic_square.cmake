# The magic square: the chamber with the grid's frame, the sum and the tiles' tablet.
list(APPEND zorvath_picture_files zor403.jpg)
