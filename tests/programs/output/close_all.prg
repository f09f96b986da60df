* CLOSE ALL closes the alternate file and the tables of every area; CANCEL
* ends the program as QUIT does.
SET ALTERNATE TO log
SET ALTERNATE ON
USE towns
SELECT 2
USE rivers
? "in the file:", LASTREC()
CLOSE ALL
? "not in the file"
? "fields after CLOSE ALL:", FCOUNT()
SELECT 1
? "area 1:", FCOUNT()
ERASE *.dbf
? "the tables, closed, could be erased:"
DIR
CANCEL
? "never shown"
