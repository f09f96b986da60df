* SET FILTER TO: records whose condition is false are passed over by GO
* and SKIP; SET FILTER TO alone shows every record again.
USE items
SET FILTER TO qty > 0
? "first:", RECNO(), name
DO WHILE .NOT. EOF()
  ? RECNO(), name
  SKIP
ENDDO
? "end:", RECNO(), EOF()
GO BOTTOM
? "bottom:", RECNO(), name
SKIP -1
? "back:", RECNO(), name
GO TOP
SKIP -1
? "before the first:", RECNO(), BOF()
* A condition that no record meets ends at end of file.
SET FILTER TO qty > 100
? "none:", RECNO(), EOF(), BOF()
* A filter on a variable is evaluated at each record.
limit = 4
SET FILTER TO qty > limit
? "over limit:", name
limit = 10
SKIP -1
GO TOP
? "over the new limit:", name
SET FILTER TO
? "no filter:", RECNO(), name
n = 0
DO WHILE .NOT. EOF()
  n = n + 1
  SKIP
ENDDO
? "records:", n
* A condition that is not Logical is an error when it is tested.
SET FILTER TO name
