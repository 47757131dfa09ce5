# The areas rooms: the slates, the fuse pieces, the bomb, the wall and the passage.
list(APPEND zorvath_picture_files
  zor301.jpg zor302.jpg zor303.jpg zor308.jpg zor404.bmp zor307.bmp
  zor406a.bmp zor406b.bmp zor406c.bmp zor406d.bmp zor406e.bmp zor406f.bmp)
