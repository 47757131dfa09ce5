# The percent room: its marks and its closing picture.
list(APPEND zorvath_picture_files zor505.bmp zor505g.bmp zor217.jpg)
