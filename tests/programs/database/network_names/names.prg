* Who and where the program runs; the argument is read and dropped.
? "[" + USERNAME() + "]"
? "[" + USERNAME("ignored") + "]"
? "[" + STATION() + "]"
? "[" + STATION(7) + "]"
