* Writes the tables and the text file that other programs read back.
USE people
COPY TO copied
SORT TO sorted ON amount
TOTAL ON city TO totals FOR city <> "Bonn"
SET CENTURY ON
COPY TO people.csv DELIMITED
CLOSE DATABASES
