* FGETS reads one line a call into the variable, without its line end
* (CR LF, or LF alone), and gives its length. An empty line and the end of
* the file both give 0: FERROR() is 39 only at the end (and after a last
* line without a line end). A line longer than n comes in pieces.
h = FOPEN("lines.txt")
line = SPACE(20)
? "CR LF line", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "empty CR LF line", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "LF line", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "empty LF line", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "first 8 of a longer line", FGETS(@line, 8, h), "[" + line + "]", FERROR()
? "the rest", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "last line, no line end", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "end of the file", FGETS(@line, 20, h), "[" + line + "]", FERROR()
? "still the end", FGETS(@line, 20, h), FERROR()
? "FSEEK(h, 0), again at full width", FSEEK(h, 0), FGETS(@line, 20, h), "[" + line + "]"
? "FCLOSE(h)", FCLOSE(h)
h = FOPEN("long.txt")
? "FREADSTR(h, 250) gives 200", LEN(FREADSTR(h, 250)), FSEEK(h, 0, 2)
? "FCLOSE(h)", FCLOSE(h)
