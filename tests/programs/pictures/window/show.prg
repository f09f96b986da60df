* A PNG loaded into a memory variable and into a Picture field, drawn at
* two cells of the main window.
USE pics
LOAD PICTURE photo.png TO pic
LOAD PICTURE photo.png TO photo
@ 2, 2 SAY pic
@ 6, 10 SAY photo
USE
