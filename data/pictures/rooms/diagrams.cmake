list(APPEND zorvath_picture_files zor511.bmp zor511g.bmp zor509.bmp zor509g.bmp zor512.bmp zor512g.bmp
  zor602a.jpg zor422.jpg zor212.jpg)
