# Nim: the chamber of the three heaps.
list(APPEND zorvath_picture_files zor420.jpg)
