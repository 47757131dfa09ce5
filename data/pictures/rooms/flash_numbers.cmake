list(APPEND zorvath_picture_files zor506.bmp zor506g.bmp PKlock1.bmp PKlock2.bmp urTavla.bmp)
