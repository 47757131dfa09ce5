# The windows and market rooms: the task pictures, the closing picture and the marks.
list(APPEND zorvath_picture_files
  zor204a.jpg zor204b.jpg zor204c.jpg zor204d.jpg zor311.jpg
  zor209.jpg zor210.jpg zor210a.jpg zor210b.jpg zor210c.jpg
  zor503.bmp zor503g.bmp zor516.bmp zor516g.bmp)
