* What the editor left in the memo file.
USE notes
DO WHILE .NOT. EOF()
  ? RECNO(), name, TRIM(notes)
  SKIP
ENDDO
USE
