list(APPEND zorvath_picture_files zor411a.bmp bakPara.jpg)
