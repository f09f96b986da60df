* A sort of more records than one run holds (a run holds some 1300 of
* these keys), written out in runs and merged, must give the order a
* single run gives: ascending keys, equal keys in record order (or,
* descending, in reverse record order).
USE words
PRIVATE n
n = 1
DO WHILE n <= 4000
  APPEND BLANK
  REPLACE key WITH CHR(65 + MOD(n * 7, 26)) + STR(MOD(n * 37, 101), 3), ;
    amount WITH MOD(n * 7919, 2003) - 1000.5, orig WITH n
  n = n + 1
ENDDO
SORT TO bykey ON key
DO check WITH "Character key", "bykey", "C", .F.
SORT TO byamount ON amount /D
DO check WITH "Numeric key, descending", "byamount", "N", .T.
SORT TO few ON key FOR orig <= 50
DO check WITH "one run", "few", "C", .F.
CLOSE DATABASES
* The files written are left out of the comparison.
ERASE bykey.dbf
ERASE byamount.dbf
ERASE few.dbf

* Checks every neighbouring pair of the sorted table: key order, then the
* original record order for equal keys; and that every record came once.
PROCEDURE check
PARAMETERS title, file, kind, descending
PRIVATE last, lastorig, bad, total, count, this
SELECT 2
USE (file)
bad = 0
total = 0
count = 0
IF kind = "C"
  last = ""
ELSE
  last = 0
ENDIF
lastorig = 0
DO WHILE .NOT. EOF()
  IF kind = "C"
    this = key
  ELSE
    this = amount
  ENDIF
  IF count > 0
    IF IIF(descending, this > last, this < last)
      bad = bad + 1
    ENDIF
    IF this = last .AND. IIF(descending, orig > lastorig, orig < lastorig)
      bad = bad + 1
    ENDIF
  ENDIF
  last = this
  lastorig = orig
  total = total + orig
  count = count + 1
  SKIP
ENDDO
? title + ":", LTRIM(STR(count)), "records, record numbers summing to", LTRIM(STR(total)) + ",", LTRIM(STR(bad)), "out of order"
USE
SELECT 1
RETURN
