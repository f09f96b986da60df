* Every write that stamps a table's header stamps the fixed today's date,
* the one DATE() gives, so the tables below compare byte for byte.
? "today:", DTOS(DATE())
* A record added.
USE added
APPEND BLANK
REPLACE name WITH "Bo", qty WITH 7
USE
* A new table from a structure.
USE added
COPY STRUCTURE TO fresh
USE
* A table packed.
USE packed
PACK
USE
* The dates as the headers now hold them, one line a table.
USE added
? "added:", DTOS(LUPDATE())
USE fresh
? "fresh:", DTOS(LUPDATE())
USE packed
? "packed:", DTOS(LUPDATE())
USE
