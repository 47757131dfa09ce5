# The shapes-and-solids rooms: the cube puzzle, the solids, the drawing sheet, the treasure
# chamber and the marks of the three kinds of room.
list(APPEND zorvath_picture_files
  zor200.jpg zor201.jpg zor202.jpg zor203.jpg zor204.jpg zor205.jpg zor206.jpg zor300.jpg zor421.jpg
  zor508.bmp zor508g.bmp zor510.bmp zor510g.bmp zor513.bmp zor513g.bmp)
