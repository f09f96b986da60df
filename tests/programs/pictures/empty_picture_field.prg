* An empty Picture field (no block in the memo file) is the null picture
* in an expression: it measures 0 and counts as empty, as does a variable
* it is copied to.
USE photos
? "height in cells:", ISIZE(photo, .T., 0)
? "width in pixels:", ISIZE(photo, .F., 1)
? "type:", TYPE("photo")
? "empty:", EMPTY(photo)
copy = photo
? "copy type:", TYPE("copy")
? "copy empty:", EMPTY(copy)
? "copy height:", ISIZE(copy, .F., 0)
USE
