# The coordinates rooms: the marks of right and wrong answers.
list(APPEND zorvath_picture_files zor514.bmp zor514g.bmp)
