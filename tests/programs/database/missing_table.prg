* USE of a table that is not there names the file in the error box.
USE none
? "went on"
