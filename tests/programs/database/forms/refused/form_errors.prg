* Forms the compiler refuses, one statement each.
REPORT FORM totals11
REPORT FORM shortpg
REPORT FORM nolines
LABEL FORM tall
REPORT FORM badexpr
LABEL FORM badkey
REPORT FORM missing
LABEL FORM ok SAMPLE
REPORT FORM ok TO SCREEN
REPORT FORM ok HEADING "a" HEADING "b"
REPORT FORM (1)
LABEL FORM nofn
