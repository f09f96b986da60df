* DIR: names 17 columns apart, four to a row of 80 columns, cut to 13
* characters; no directories and no hidden files. Without a pattern the
* tables are listed. A full window waits for a key: a key goes on with the
* next page, Esc ends the listing.
? "DIR alone:"
DIR
? "DIR *.*:"
DIR *.*
? "DIR sub/*.*:"
DIR sub/*.*
? "DIR nosuch/*.*:"
DIR nosuch/*.*
FOR i = 1 TO 100
  COPY FILE seed.txt TO ("F" + LTRIM(STR(1000 + i)) + ".TXT")
NEXT
? "DIR F*.TXT, a key after the first page:"
DIR F*.TXT
? "DIR F*.TXT, Esc after the first page:"
DIR F*.TXT
ERASE F*.TXT
? "after ERASE F*.TXT:"
DIR F*.*
