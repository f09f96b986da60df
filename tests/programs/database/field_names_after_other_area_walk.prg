* ORDERS is related into CUST on CUSTNO, a name both tables have. When a
* statement of CUST walks ORDERS, the relation runs in the ORDERS area; a
* plain CUSTNO in the program must still name the current table's field.
SELECT 2
USE cust
INDEX ON custno TO custno
SELECT 1
USE orders
SET RELATION TO custno INTO cust
SELECT cust
UPDATE ON custno FROM orders REPLACE balance WITH balance + orders->amount RANDOM
GO TOP
? "cust first:", custno, cust->custno, balance
SKIP
? "cust second:", custno, cust->custno, balance
? "orders at end:", EOF(1)
SELECT orders
GO TOP
? "orders first:", custno, cust->name
CLOSE DATABASES
ERASE custno.ndx
