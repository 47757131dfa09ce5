# The tower of Hanoi: a peg picture for every set of the four discs, the discs in the air, the
# monks' painting.
foreach(pile 0 1 2 3 4 12 13 14 23 24 34 123 124 134 234 1234)
  list(APPEND zorvath_picture_files t_${pile}.bmp)
endforeach()
list(APPEND zorvath_picture_files r_1.bmp r_2.bmp r_3.bmp r_4.bmp zor214.jpg)
