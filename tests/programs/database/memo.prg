* Memo round trips: each text is copied into a second memo field, the
* table closed and opened again, and the copy compared piece by piece.
USE memos
REPLACE ALL copy WITH text
CLOSE DATABASES
USE memos
DO show
* Texts written by the program: empty, short, and the longest a value
* can be (255 characters).
REPLACE ALL copy WITH REPLICATE("x", 253) + "yz" FOR n > 1000
GO 2
REPLACE copy WITH "short"
* "" clears a memo that was not read yet.
GO 3
REPLACE text WITH ""
USE memos
DO show
* Rewriting a text that was read: a shorter text stays in its blocks, a
* longer one goes to the end of the file.
GO 4
x = LEN(text)
REPLACE text WITH "in place"
GO 5
REPLACE copy WITH text
USE memos
DO show
* Memo texts of a record that is not changed are not written back.
GO 5
x = LEN(text)
SKIP
CLOSE DATABASES

PROCEDURE show
GO TOP
DO WHILE .NOT. EOF()
  ? STR(n, 4), LEN(text), LEN(copy), "<" + SUBSTR(copy, 1, 5) + ">", ;
    "<" + SUBSTR(copy, LEN(copy) - 2, 3) + ">", same_text()
  SKIP
ENDDO
RETURN

* Whether COPY holds TEXT, compared 250 characters at a time.
FUNCTION same_text
PRIVATE k
IF LEN(copy) <> LEN(text)
  RETURN .F.
ENDIF
k = 1
DO WHILE k <= LEN(text)
  IF SUBSTR(copy, k, 250) <> SUBSTR(text, k, 250)
    RETURN .F.
  ENDIF
  k = k + 250
ENDDO
RETURN .T.
