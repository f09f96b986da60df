* COPY FILE, one case a line with the error it raised (0 for none). A
* missing source, a copy onto the source itself (also by a name in another
* case) and a file in use leave every file as it was; a good copy replaces
* the target whole.
ON ERROR DO noted
failed = 0
COPY FILE nosuch.txt TO target.txt
? "a missing source onto target.txt:", failed
TYPE target.txt
failed = 0
COPY FILE source.txt TO source.txt
? "source.txt onto itself:", failed
TYPE source.txt
failed = 0
COPY FILE mixed.txt TO MIXED.TXT
? "mixed.txt onto itself by another case:", failed
TYPE mixed.txt
USE open
failed = 0
COPY FILE open.dbf TO copy.dbf
? "a table in use:", failed
failed = 0
COPY FILE source.txt TO open.dbf
? "onto a table in use:", failed
USE
failed = 0
COPY FILE source.txt TO copy.txt
? "source.txt to a new copy.txt:", failed
failed = 0
COPY FILE source.txt TO target.txt
? "source.txt over target.txt:", failed
failed = 0
COPY FILE open.dbf TO closed.dbf
? "the table once closed:", failed
USE closed
? "its copy reads:", name
USE
DIR *.*
ERASE closed.dbf

PROCEDURE noted
failed = ERRCODE()
