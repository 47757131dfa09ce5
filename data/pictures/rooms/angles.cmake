# The angles room: its marks.
list(APPEND zorvath_picture_files zor507.bmp zor507g.bmp)
