list(APPEND zorvath_picture_files zor116.jpg)
