list(APPEND zorvath_picture_files zor410.bmp zor410a.bmp bakMem.jpg)
