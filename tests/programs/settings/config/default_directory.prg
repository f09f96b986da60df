* SET DEFAULT TO makes a directory the current one (its name in any case)
* and the place a table that is not found where its path says is looked
* for; CD changes the current directory only. SET DIRECTORY TO is SET
* DEFAULT TO, and SET DEFAULT TO with no directory drops the fallback.
ON ERROR DO HANDLER
SET DEFAULT TO data
USE cust
? "default data:", where
TYPE notes
CD ..
USE cust
? "back up, found here:", where
USE other
? "back up, from the default:", where
USE ./sub/other
? "a directory of its own, from the default:", where
SET DEFAULT TO
* Not here, and no default to fall back to.
USE other
CD data
USE other
? "CD data:", where
CD ..\
SET DIRECTORY TO DATA
CD ..
USE other
? "SET DIRECTORY:", where
* A text file and a memory file are found in the default directory too, and
* a new memory file named without a directory is made there.
TYPE notes
kept = "saved in the default directory"
SAVE TO vars
RELEASE kept
RESTORE FROM vars
? kept
PROCEDURE HANDLER
? "error", ERROR()
RETURN
