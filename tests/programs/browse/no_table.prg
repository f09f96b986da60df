* BROWSE without a table in the current area is error 11.
ON ERROR DO report
BROWSE
? "went on"

PROCEDURE report
? "error", ERROR()
RETURN
