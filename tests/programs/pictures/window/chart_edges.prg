* Charts of data that would divide by zero or read past an array: each
* case draws (or refuses with its error) and the program goes on.
ON ERROR DO failed
DECLARE zeros[3], same[4], one[1], neg[3], huge[2], lab[1], xl[1], leg[1], longer[2]
zeros[1] = 0
zeros[2] = 0
zeros[3] = 0
same[1] = 7.5
same[2] = 7.5
same[3] = 7.5
same[4] = 7.5
one[1] = 3
neg[1] = -4
neg[2] = -1
neg[3] = -2
huge[1] = 10 ^ 300
huge[2] = -(10 ^ 300)
lab[1] = "only"
xl[1] = "x"
leg[1] = "first"
longer[1] = 1
longer[2] = 2
what = "bars of zeros"
BARGRAPH zeros LABELS lab TITLE "none"
? what
what = "bars all equal"
BARGRAPH same
? what
what = "bars past %18.2f"
BARGRAPH huge SUBTITLE "huge"
? what
what = "pie of zeros"
PIECHART zeros LABELS lab
? what
what = "pie of negatives"
PIECHART neg TITLE "below"
? what
what = "scatter of one point"
SCATTERPLOT one, xl, leg TITLE "alone"
? what
what = "scatter with short texts"
SCATTERPLOT same, same, lab, lab
? what
what = "scatter of unequal series"
SCATTERPLOT same, longer, xl, leg
what = "scatter of two arrays"
SCATTERPLOT same, xl
what = "bars in an area of one pixel"
SET GRAPHAREA TO 5, 5, 6, 6 PIXELS
BARGRAPH same LABELS lab
? what
what = "pie in an area of one pixel"
PIECHART same LABELS lab TITLE "tiny"
? what
what = "scatter in an inverted area"
SET GRAPHAREA TO 10, 10, 2, 2
SCATTERPLOT same, same, xl, leg
? what
SET GRAPHAREA TO
what = "bars of a text array"
BARGRAPH lab
? what
what = "graphic without a server"
GRAPHIC 1, 0, same
? what

PROCEDURE failed
? what, "error", ERROR()
RETURN
