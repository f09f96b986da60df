* Work areas by number, letter and alias; fields of other areas through
* their alias, read and written.
USE people
SELECT 2
USE cities ALIAS towns
SKIP
? "area 2:", name
SELECT A
? "area A:", name
SELECT towns
? "by alias:", name
SELECT PRIMARY
? "PRIMARY:", name, towns->name, b->name, people->name
* Stores into fields of another area, by = and by STORE.
towns->name = "Paris"
STORE "Anne" TO people->name
SELECT SECONDARY
? "SECONDARY:", name, a->name
SELECT ("PEOPLE")
? "alias from a text:", name
* The same table in a second area is refused (error 87), and an alias
* that no area has is error 53.
SELECT 3
USE people
SELECT nowhere
USE tags ALIAS colours
SELECT 1
? "opened in area 3:", c->name, colours->name
* An alias that names a closed table is error 53, not the current area.
USE IN 3
? "closed alias:", colours->name
USE tags IN 4
? "USE IN 4:", d->name, tags->name
CLOSE DATABASES
USE cities
? "after CLOSE DATABASES:", name
SKIP
? "written by =:", name
