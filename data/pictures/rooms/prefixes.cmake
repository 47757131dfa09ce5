list(APPEND zorvath_picture_files zor408v.bmp zor408h.bmp zor409.bmp)
