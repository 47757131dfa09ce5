list(APPEND zorvath_picture_files zor515.bmp zor515g.bmp bakEnhet.jpg)
