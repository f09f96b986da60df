* Bars of 10, 20 and 40 in a plot 400 pixels high: the axis runs to 50.
DECLARE v[3]
v[1] = 10
v[2] = 20
v[3] = 40
SET GRAPHAREA TO 10, 5, 410, 600 PIXELS
BARGRAPH v
