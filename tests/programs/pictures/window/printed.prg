* A picture and a bar chart on the page of a print job.
DECLARE v[3]
v[1] = 10
v[2] = 20
v[3] = 40
LOAD PICTURE photo.png TO pic
SET PRINTER TO GRAP
SET DEVICE TO PRINTER
@ 1, 2 SAY pic
SET GRAPHAREA TO 10, 0, 40, 60
BARGRAPH v TITLE "PRINTEDSALES"
SET DEVICE TO SCREEN
SET PRINTER TO
? "printed"
