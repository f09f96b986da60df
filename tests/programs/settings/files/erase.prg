* ERASE and DELETE FILE, one case a line: what the directory holds after
* each. Patterns match inside the directory they name, without regard to
* case; a directory that does not exist, a name that matches nothing and a
* file the program has open delete nothing, and none is an error.
? "start:"
DIR *.*
ERASE *.BAK
? "*.BAK, none there:"
DIR *.*
ERASE NOSUCH/*.DBF
? "NOSUCH/*.DBF, no such directory:"
DIR *.*
ERASE empty/*.*
? "empty/*.*, an empty directory:"
DIR *.*
ERASE data/*.dbf
? "data/*.dbf, the tables of data go:"
DIR data/*.*
? "the current directory keeps its own:"
DIR
ERASE notes.txt
? "notes.txt, named in another case:"
DIR *.TXT
DELETE FILE nosuch.txt
? "DELETE FILE of a missing file:"
DIR *.TXT
USE open
ERASE open.dbf
? "open.dbf while in use:"
DIR
? "the table still reads:", name
ERASE *.DBF
? "*.DBF passes over the open table:"
DIR *.*
USE
f = "open.dbf"
DELETE FILE (f)
? "closed, then deleted by a name in parentheses:"
DIR
ERASE "*.*"
? "*.* takes names without an extension too:"
DIR *.*
? "data/ still holds:"
DIR data/*.*
ERASE data\KEEP.TXT
? "data\KEEP.TXT, a path written with a backslash:"
DIR data/*.*
