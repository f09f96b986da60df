* The statements of a batch run that need the window module: a print job
* (a GRAP target) and a picture read through the image readers. Where the
* module cannot be loaded they fail as a printer that does not respond and
* a file that cannot be read do; the rest of the run goes on.
? "start"
SET PRINTER TO GRAP
SET PRINT ON
? "on the console"
SET PRINT OFF
SET PRINTER TO
ON ERROR DO failed
pic = "before"
LOAD PICTURE photo.png TO pic
? "kept", TYPE("pic")
? "done"

PROCEDURE failed
? "error", ERROR()
RETURN
