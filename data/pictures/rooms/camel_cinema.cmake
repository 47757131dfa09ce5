list(APPEND zorvath_picture_files zor502.bmp zor502g.bmp zor216.jpg zor115a.jpg zor215.jpg zor213.jpg)
