* Mistakes in SET statements: each is reported with its place and the
* program does not run. A word of older programs that means nothing here
* is only a warning.
SET TALK
SET MARGIN 4
SET COLOR BORDER TO 3
SET COLOR TO "W/B" "N/W"
SET DELIMITERS TO "[]" DEFAULT
SET FORMAT TO nowhere
SET FORMAT TO takes
SET INTENSITY MAYBE
SET NOSUCHWORD ON
SET PRINTER TO LPT1 now
SET FIELDS TO name, amount
SET AUTOSAVE ON
PROCEDURE takes
PARAMETERS a
RETURN
