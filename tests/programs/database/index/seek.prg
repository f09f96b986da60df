* SEEK and FIND on Character, Numeric and Date keys: a Character value
* finds the first key it begins, a number only itself; a miss ends at end
* of file, or with SET SOFTSEEK ON at the next greater key (the top when
* there is none). Under SET DELETED ON a deleted record gives way to the
* next one, which must still carry the key.
USE stock
INDEX ON name TO byname
DO try WITH "AB"
DO try WITH "ABB"
DO try WITH "ABLE"
DO try WITH "AC"
DO try WITH "Z"
DO try WITH "ABLEX"
FIND BAK
? "FIND BAK", RECNO(), FOUND()
FIND "ABBEY"
? "FIND ABBEY", RECNO(), FOUND()
? "SEEK():", SEEK("DEL"), RECNO(), SEEK("DAN"), EOF()
SET SOFTSEEK ON
DO try WITH "AC"
DO try WITH "Z"
DO try WITH "ABLEX"
SET SOFTSEEK OFF
* The deleted records: ABACUS is the first "AB" key, CHARLIE the only "C".
SET DELETED ON
DO try WITH "AB"
DO try WITH "ABA"
DO try WITH "C"
SET SOFTSEEK ON
DO try WITH "ABA"
DO try WITH "C"
SET SOFTSEEK OFF
SET DELETED OFF
DO try WITH "ABA"
* Numbers: exact only.
INDEX ON qty TO byqty
DO try WITH 9
DO try WITH 9.5
DO try WITH 9.4
SET SOFTSEEK ON
DO try WITH 9.4
DO try WITH 100
SET SOFTSEEK OFF
* Dates are keyed by their day number.
INDEX ON seen TO byseen
DO try WITH {04/01/95}
DO try WITH {04/02/95}
? "BSEARCH:", BSEARCH(name, {06/01/95}), BSEARCH(name, {06/02/95}), RECNO()
* The wrong type of value for the index, and SEEK without an index.
SEEK "ABLE"
CLOSE INDEX
SEEK "ABLE"

PROCEDURE try
PARAMETERS value
SEEK value
? "SEEK", value, RECNO(), FOUND(), EOF(), name
RETURN
