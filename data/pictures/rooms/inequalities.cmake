list(APPEND zorvath_picture_files zorolik.bmp zorolk1.bmp zorolk2.bmp zorolk3.bmp zorolk4.bmp)
