* LOAD PICTURE and ISIZE(): raw picture files of every depth the header
* may give and image files, with their width and height in pixels and in
* cells; then each header that disagrees with itself or with its file.
* A load that fails leaves the variable as it was.
ON ERROR DO failed
DECLARE files[20]
files[1] = "mono.pic"
files[2] = "nibbles.pic"
files[3] = "bytes.pic"
files[4] = "rgb.pic"
files[5] = "rgbx.pic"
files[6] = "planes.pic"
files[7] = "photo.png"
files[8] = "eightbit.png"
files[9] = "badtype.pic"
files[10] = "badbits.pic"
files[11] = "threeplanes.pic"
files[12] = "narrow.pic"
files[13] = "pastfile.pic"
files[14] = "wraps.pic"
files[15] = "empty.pic"
files[16] = "short.pic"
files[17] = "words.pic"
files[18] = "huge.png"
files[19] = "missing.pic"
count = 19
i = 1
DO WHILE i <= count
  ok = .T.
  what = files[i]
  pic = "before"
  LOAD PICTURE (files[i]) TO pic
  IF ok
    ? files[i], ISIZE(pic, .F., 1), ISIZE(pic, .F., 0), ISIZE(pic, .T., 1), ISIZE(pic, .T., 0)
  ELSE
    ?? " kept", pic
  ENDIF
  i = i + 1
ENDDO
* ISIZE of a value that is no picture.
ok = .T.
what = "ISIZE of a text"
x = ISIZE("text", .F., 0)

PROCEDURE failed
? what, "error", ERROR()
ok = .F.
RETURN
