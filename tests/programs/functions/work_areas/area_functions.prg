* SELECTED, USED, FIELDNAME, DBF/FILENAME/SELFILE, AFIELDS and
* AGETFIELDS, one case a line. A refused case shows its error number.
ON ERROR DO SHOWERR
DECLARE n[6]
DECLARE t[6]
DECLARE w[6]
DECLARE d[6]
DECLARE two[2]
DECLARE v[6]
DECLARE s[3]
? "empty area: SELECTED() USED() DBF() FIELDNAME(1)"
?? SELECTED(), USED(), "|" + DBF() + "|" + FIELDNAME(1) + "|"
? "empty area: AFIELDS(n) "
?? AFIELDS(n)
? "empty area: AGETFIELDS(v) "
?? AGETFIELDS(v)
USE people
AFILL(n, 0)
AFILL(v, 0)
? "USED() USED(1) USED(2) USED(11) "
?? USED(), USED(1), USED(2), USED(11)
? "DBF() FILENAME() SELFILE() "
?? DBF(), FILENAME(), SELFILE()
? "FIELDNAME(1) FIELDNAME(5) "
?? FIELDNAME(1), FIELDNAME(5)
? "FIELDNAME(0) FIELDNAME(6) "
?? "|" + FIELDNAME(0) + "|" + FIELDNAME(6) + "|"
? "AFIELDS(n, t, w, d) "
?? AFIELDS(n, t, w, d)
? "names "
?? n[1], n[2], n[3], n[4], n[5]
? "types "
?? t[1], t[2], t[3], t[4], t[5]
? "widths "
?? w[1], w[2], w[3], w[4], w[5]
? "decimals "
?? d[1], d[2], d[3], d[4], d[5]
? "n[6] untouched "
?? n[6]
? "AFIELDS(two) "
?? AFIELDS(two), two[1], two[2]
? "AFIELDS(n, two) "
?? AFIELDS(n, two)
? "AGETFIELDS(v) "
?? AGETFIELDS(v), v[1], v[2], v[3], v[4]
? "memo skipped "
?? v[5]
? "AGETFIELDS(s) "
?? AGETFIELDS(s), s[1], s[2], s[3]
SKIP
? "AGETFIELDS(v, 0) "
?? AGETFIELDS(v, 0), v[1], v[2], v[3], v[4]
? "AGETFIELDS(v, 2) "
?? AGETFIELDS(v, 2)
? "AGETFIELDS(v, 10) "
?? AGETFIELDS(v, 10)
? "AGETFIELDS(v, -1) "
?? AGETFIELDS(v, -1)
? "AFILL(s, NOTES) "
?? AFILL(s, NOTES)
? "ASCAN(s, NOTES) "
?? ASCAN(s, NOTES)
? "AFIELDS(NAME) "
?? AFIELDS(NAME)
* SELECTED(n) gives the area selected at the call and selects area n.
? "SELECTED(2) "
?? SELECTED(2)
? "SELECTED() USED() "
?? SELECTED(), USED()
USE towns
? "DBF() FIELDNAME(1) "
?? DBF(), FIELDNAME(1)
? "AGETFIELDS(v, 0) from area 2 "
?? AGETFIELDS(v, 0), v[1]
? "AGETFIELDS(v, 1) "
?? AGETFIELDS(v, 1), v[1]
? "SELECTED(11) keeps the area "
?? SELECTED(11), SELECTED()
? "SELECTED(1) "
?? SELECTED(1), DBF()
PROCEDURE SHOWERR
?? "error", ERROR()
RETURN
