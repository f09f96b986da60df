* BROWSE's errors, one line each: no table in the current area (11), and
* FIELDS naming a field of another table (33); the program goes on.
ON ERROR DO report
BROWSE
SELECT 2
USE items
SELECT 1
USE people
BROWSE FIELDS name, items->qty
? "went on"

PROCEDURE report
? "error", ERROR()
RETURN
