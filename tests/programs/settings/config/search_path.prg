* SET PATH TO: tables and text files are looked for in the directory it
* names, unless the name has a directory of its own; no directory, or a
* lone drive letter, is the current directory again. A directory is used
* whole however long, and a path longer than 69 characters or a name of
* more than 14 characters put behind a directory is error 84.
ON ERROR DO HANDLER
SET PATH TO data
USE cust
? "data:", where
TYPE notes
USE ./cust
? "own directory:", where
SET PATH TO
USE cust
? "none:", where
SET PATH TO C
USE cust
? "drive letter:", where
SET PATH TO long_directory_name_number_one/and_a_second_part_of_it_too
USE cust
? "directory of 59 characters:", where
TYPE notes
SET PATH TO long_directory_name_number_one/and_a_second_part_of_it_too/t
USE cust
? "path of 69 characters:", where
SET PATH TO long_directory_name_number_one/and_a_second_part_of_it_too/th
USE cust
? "after a path of 70:", where
USE a_name_of_15_ch
? "after a long name:", where
SET PATH TO data
* Not there, but not too long.
USE a_name_of_14ch
PROCEDURE HANDLER
? "error", ERROR()
RETURN
