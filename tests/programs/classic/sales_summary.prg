* A nightly batch job: the day's sales arrive as a comma-separated text
* file; it is measured with the low-level file functions, loaded into the
* sales table, totalled, and summed up in an alternate file and an export
* file of the larger orders.
SET TALK OFF
SET DATE AMERICAN
SET DECIMALS TO 2
* first pass: read the file line by line with the low-level functions
handle = FOPEN("sales.txt")
IF handle < 0
   ? "Cannot open sales.txt, error", FERROR()
   QUIT
ENDIF
lines = 0
chars = 0
line = SPACE(80)
DO WHILE FGETS(@line, 80, handle) > 0
   lines = lines + 1
   chars = chars + LEN(TRIM(line))
   line = SPACE(80)
ENDDO
= FCLOSE(handle)
? "Lines read:", lines, "characters:", chars
handle = FOPEN("sales.txt")
first = FREADSTR(handle, 4)
= FSEEK(handle, 0, 3)
? "First code:", first, "file size:", FSEEK(handle, 0, 2)
= FCLOSE(handle)
* second pass: load into a table
USE sales
APPEND FROM sales.txt DELIMITED
? "Records:", RECCOUNT()
total = 0
biggest = 0
smallest = 999999
units = 0
GO TOP
DO WHILE .NOT. EOF()
   amount = ROUND(qty * price, 2)
   total = total + amount
   biggest = MAX(biggest, amount)
   smallest = MIN(smallest, amount)
   units = units + qty
   SKIP
ENDDO
first = CTOD("01/01/95")
GO BOTTOM
lastday = sold
SET ALTERNATE TO summary
SET ALTERNATE ON
? "Sales summary"
? "Total    ", TRANSFORM(total, "99,999.99")
? "Largest  ", STR(biggest, 9, 2)
? "Smallest ", STR(smallest, 9, 2)
? "Units    ", LTRIM(STR(units)), "dozens", INT(units / 12), "left", MOD(units, 12)
? "Average  ", ROUND(total / RECCOUNT(), 2)
? "Last sale", DTOC(lastday), "day", lastday - first + 1, "of the year"
? "Due      ", DTOC(lastday + 30), CMONTH(lastday + 30), DAY(lastday + 30)
SET ALTERNATE OFF
SET ALTERNATE TO
COPY TO export DELIMITED FOR qty > 6
USE
? "Export:"
TYPE export.txt
