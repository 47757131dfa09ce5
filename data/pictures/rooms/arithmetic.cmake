# The arithmetic rooms: the tablet, the hourglass chamber, the dark tablet of mixed operations.
list(APPEND zorvath_picture_files zor402.jpg zor414.jpg bakKrit1.jpg)
