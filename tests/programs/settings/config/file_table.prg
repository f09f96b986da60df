* FILES=10 in config.dat: the file table holds ten open files. With a
* table in each of the ten work areas there is no room for the text file
* TYPE opens; once one table is closed there is.
ON ERROR DO HANDLER
SELECT 1
USE t1
SELECT 2
USE t2
SELECT 3
USE t3
SELECT 4
USE t4
SELECT 5
USE t5
SELECT 6
USE t6
SELECT 7
USE t7
SELECT 8
USE t8
SELECT 9
USE t9
SELECT 10
USE t10
total = t1->n + t2->n + t3->n + t4->n + t5->n + t6->n + t7->n + t8->n + t9->n + t10->n
? "ten tables open, their numbers add up to", total
TYPE note
SELECT 10
USE
TYPE note
PROCEDURE HANDLER
? "error", ERROR()
RETURN
