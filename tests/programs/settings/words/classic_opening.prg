* A program of the xBase era opens with its block of SET statements. The
* words that keep a setting for later compile to the SET statement; those
* that mean nothing in this runtime compile to nothing, with a warning.
* What follows shows the settings that something reads.
SET TALK OFF
SET SAFETY OFF
SET ECHO OFF
SET STATUS OFF
SET SCOREBOARD OFF
SET HEADING OFF
SET MENU OFF
SET PROGRESS OFF
SET ESCAPE OFF
SET EXCLUSIVE ON
SET CLOCK TO 1, 70
SET FUNCTION 2 TO "DIR;"
SET BELL OFF
SET CONFIRM ON
SET EXACT ON
SET CENTURY ON
SET DATE BRITISH
SET DECIMALS TO 3
SET INTENSITY ON
SET DELIMITERS TO "[]"
SET DELIMITERS ON
SET COLOR TO W+/B, GR+/R
SET COLOR ENHANCED2 TO 71
SET MARGIN TO 4
SET TOPMARGIN TO 1
SET PRINTER TO LPT1
SET FORMAT TO
SET MESSAGE TO "Ready"
SET TYPEAHEAD TO 50
SET EVENTMASK TO 30
SET HELP TO
SET NEAR OFF
SET FIELDS ON
SET OPENMODE TO 3
? "exact:", "ABC" = "AB", "AB" = "AB"
? "date:", CTOD("04/07/1990")
? "decimals:", 2 / 3
? "colours:", SAYVIDEO(), GETVIDEO()
SET INTENSITY OFF
? "intensity off:", GETVIDEO()
SET INTENSITY ON
? "intensity on:", GETVIDEO()
SET PRINT ON
? "printed with a margin"
EJECT
?? "below the top margin"
SET PRINT OFF
SET PRINTER TO
SET DECIMALS TO 2
? "decimals:", 2 / 3
