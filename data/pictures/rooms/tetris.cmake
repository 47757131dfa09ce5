list(APPEND zorvath_picture_files zor1org.bmp zortkeys.bmp)
