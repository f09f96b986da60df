* Three mistakes: every one is reported with its line and column, and the
* program does not run.
x = 1 +
? "no error here"
IF x > 1
  ? SUBSTR("abc")
ENDIF
ENDDO
