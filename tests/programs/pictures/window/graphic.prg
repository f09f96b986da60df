* GRAPHIC hands its arrays and titles to the charting server and keeps
* the chart the server draws.
DECLARE v[2], t[2]
v[1] = 3
v[2] = 4
t[1] = "a"
t[2] = "b"
GRAPHIC 2, 65, v, t TITLE "top" SUBTITLE "side"
? "drawn"
