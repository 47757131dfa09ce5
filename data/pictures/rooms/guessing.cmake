list(APPEND zorvath_picture_files zor304.jpg)
