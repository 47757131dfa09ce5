# Three in a row: the chamber and the few-colour pieces, the lifted piece, the empty cell.
list(APPEND zorvath_picture_files zor401.jpg ttComp.bmp ttHum.bmp ttVald.bmp sBlack.bmp)
