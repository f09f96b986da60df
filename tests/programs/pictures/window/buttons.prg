* A picture button: the picture 1 pixel inside a button its size plus 2,
* at the pixel of cell 5, 5.
LOAD PICTURE photo.png TO pic
@ 5, 5 PUSHBUTTON snap PICTURE pic
