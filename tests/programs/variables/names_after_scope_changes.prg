* A name means what a fresh look-up finds at each use: the field of the
* current table first, then the newest memory variable. A name read many
* times before a change must not keep meaning what it meant before it.
PUBLIC name, what
name = "memory"
DO readmany
? "before USE:", what
USE people
DO readmany
? "after USE:", what
SELECT 2
DO readmany
? "other area:", what
SELECT 1
DO readmany
? "area again:", what
CLOSE DATABASES
DO readmany
? "after CLOSE:", what
DO hide
DO readmany
? "after RETURN:", what
DO hidealias
DO readmany
? "after M-> RETURN:", what
USE people
DO hide
DO readmany
? "field after RETURN:", what
CLOSE DATABASES
USE people
SELECT 2
cmd = "name"
RELEASE name
&cmd = "by text"
DO readmany
? "made by text:", what
SELECT 1
DO readmany
? "field again:", what
CLOSE DATABASES
DO readmany
? "text variable:", what
RELEASE name
STORE "stored" TO name
DO readmany
? "stored again:", what
DO sub_hide
? "in sub:", what
DO readmany
? "after sub:", what

* Reads the name in a loop, as a decoded statement would, and keeps it.
PROCEDURE readmany
FOR i = 1 TO 20
  what = name
NEXT
RETURN

PROCEDURE hide
PRIVATE name
name = "private"
DO readmany
? "hidden:", what
RETURN

* The same name through another slot: the caller's slot must see it too.
PROCEDURE hidealias
PRIVATE m->name
m->name = "through M->"
DO readmany
? "hidden through M->:", what
RETURN
