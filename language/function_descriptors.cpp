// The descriptor of every built-in function index: the implementation
// index that OP_CALL carries, the fixed and optional argument counts and
// the static result class that the expression compiler checks.
#include "language/function_descriptors.h"
#include <cstdio>

namespace quorix {

// clang-format off
const FunctionDescriptor kFunctionDescriptors[kFunctionCount] = {
    {"UPPER", 0, 1, 0, 0},  // 0 0x2C00
    {"RTRIM", 1, 1, 0, 0},  // 1 0x2C01 RTRIM/TRIM
    {"LTRIM", 2, 1, 0, 0},  // 2 0x2C02
    {"STR", 3, 1, 2, 0},  // 3 0x2C03
    {"SUBSTR", 4, 2, 1, 0},  // 4 0x2C04
    {"TIME", 5, 0, 1, 0},  // 5 0x2C05
    {"CHR", 6, 1, 0, 0},  // 6 0x2C06
    {"GETVIDEO", 7, 0, 0, 1},  // 7 0x2C07
    {"SPACE", 8, 1, 0, 0},  // 8 0x2C08
    {"DTOC", 9, 1, 0, 0},  // 9 0x2C09
    {"DTOK", 10, 1, 0, 0},  // 10 0x2C0A DTOK/DTOS
    {"TYPE", 11, 1, 0, 0},  // 11 0x2C0B
    {nullptr, 12, 1, 0, -1},  // 12 0x2C0C: does nothing; its argument stays as the result
    {"MIDSTR", 13, 3, 0, 0},  // 13 0x2C0D
    {"LPAD", 14, 3, 0, 0},  // 14 0x2C0E
    {"IIF", 15, 3, 0, -1},  // 15 0x2C0F
    {"BUTTON", 16, 0, 0, 0},  // 16 0x2C10
    {"SOUNDEX", 17, 1, 0, 0},  // 17 0x2C11
    {"EXTRACT", 18, 3, 0, 0},  // 18 0x2C12
    {"TONAME", 19, 1, 0, 0},  // 19 0x2C13
    {"TOMONEY", 20, 1, 2, 0},  // 20 0x2C14
    {"FIELDNAME", 21, 1, 0, 0},  // 21 0x2C15
    {"RAT", 22, 2, 0, 1},  // 22 0x2C16
    {nullptr, 23, 0, 1, 1},  // 23 0x2C17: as SELECTED
    {"LTOC", 24, 1, 0, 0},  // 24 0x2C18
    {"PROCNAME", 25, 0, 0, 0},  // 25 0x2C19
    {"CENTER", 26, 2, 0, 0},  // 26 0x2C1A
    {"RTJUST", 27, 2, 0, 0},  // 27 0x2C1B
    {"USERNAME", 28, 0, 1, 0},  // 28 0x2C1C
    {"STATION", 29, 0, 1, 0},  // 29 0x2C1D
    {"DFLTDRV", 30, 0, 0, 0},  // 30 0x2C1E
    {"GETVAR", 31, 1, 0, 0},  // 31 0x2C1F
    {"GETENV", 32, 1, 0, 0},  // 32 0x2C20
    {"VERSION", 33, 0, 0, 0},  // 33 0x2C21
    {"IIFC", 34, 3, 0, 0},  // 34 0x2C22
    {"LOWER", 35, 1, 0, 0},  // 35 0x2C23
    {"ERRPRG", 36, 0, 0, 0},  // 36 0x2C24
    {"MESSAGE", 37, 2, 0, 2},  // 37 0x2C25
    {"RIGHT", 38, 2, 0, 0},  // 38 0x2C26
    {"DBF", 39, 0, 0, 0},  // 39 0x2C27 DBF/FILENAME
    {"NDX", 40, 1, 0, 0},  // 40 0x2C28
    {"CONFIRM", 41, 1, 0, 2},  // 41 0x2C29
    {"WARNING", 42, 3, 0, 1},  // 42 0x2C2A
    {"MEM", 43, 0, 0, 1},  // 43 0x2C2B MEM/MEMORY
    {"CMONTH", 44, 1, 0, 0},  // 44 0x2C2C
    {"DBFMENU", 45, 0, 3, 0},  // 45 0x2C2D
    {"CDOW", 46, 1, 0, 0},  // 46 0x2C2E
    {"STUFF", 47, 4, 0, 0},  // 47 0x2C2F
    {"LEFT", 48, 2, 0, 0},  // 48 0x2C30
    {"ESC", 49, 1, 0, 0},  // 49 0x2C31
    {"DUPCHAR", 50, 2, 0, 0},  // 50 0x2C32 DUPCHAR/REPLICATE
    {"READVAR", 51, 0, 0, 0},  // 51 0x2C33
    {"WINDOW", 52, 0, 0, 0},  // 52 0x2C34
    {"ALLTRIM", 53, 1, 0, 0},  // 53 0x2C35
    {"TRANSFORM", 54, 2, 0, 0},  // 54 0x2C36
    {"DATE", 55, 0, 0, 10},  // 55 0x2C37
    {"CTOD", 56, 1, 0, 10},  // 56 0x2C38
    {"IIFD", 57, 3, 0, 10},  // 57 0x2C39
    {"EOF", 58, 0, 1, 2},  // 58 0x2C3A
    {"BOF", 59, 0, 1, 2},  // 59 0x2C3B
    {"DELETED", 60, 0, 0, 2},  // 60 0x2C3C
    {"PRNFLG", 61, 0, 0, 2},  // 61 0x2C3D
    {"NRANGE", 62, 3, 0, 2},  // 62 0x2C3E
    {"MOUSE", 63, 0, 0, 2},  // 63 0x2C3F
    {"EMPTY", 64, 1, 0, 2},  // 64 0x2C40
    {"SLOCK", 65, 1, 0, 2},  // 65 0x2C41
    {"LONGYEAR", 66, 0, 1, 2},  // 66 0x2C42
    {"ACOPY", 67, 2, 3, 1},  // 67 0x2C43
    {"SAMEMONTH", 68, 2, 0, 2},  // 68 0x2C44
    {"RELOCK", 69, 0, 10, 2},  // 69 0x2C45
    {"AFIELDS", 70, 1, 3, 2},  // 70 0x2C46
    {"AFILL", 71, 2, 2, 2},  // 71 0x2C47
    {"NTOL", 72, 1, 0, 2},  // 72 0x2C48
    {"SAMEWEEK", 73, 2, 0, 2},  // 73 0x2C49
    {"IIFL", 74, 3, 0, 2},  // 74 0x2C4A
    {"CHKKEY", 75, 0, 0, 2},  // 75 0x2C4B
    {"FLOCK", 76, 0, 0, 2},  // 76 0x2C4C
    {"LOCK", 77, 0, 0, 2},  // 77 0x2C4D LOCK/RLOCK
    {"FOUND", 78, 0, 0, 2},  // 78 0x2C4E
    {"ISALPHA", 79, 1, 0, 2},  // 79 0x2C4F
    {"ISCOLOR", 80, 0, 0, 2},  // 80 0x2C50
    {"ISUPPER", 81, 1, 0, 2},  // 81 0x2C51
    {"ISLOWER", 82, 1, 0, 2},  // 82 0x2C52
    {"ERRCODE", 83, 0, 0, 1},  // 83 0x2C53 ERRCODE/ERROR
    {nullptr, 84, 0, 1, 1},  // 84 0x2C54: as RECNO
    {"RECNO", 85, 0, 1, 1},  // 85 0x2C55
    {"LEN", 86, 1, 0, 1},  // 86 0x2C56
    {"AT", 87, 2, 0, 1},  // 87 0x2C57
    {"INT", 88, 1, 0, 1},  // 88 0x2C58
    {"VAL", 89, 1, 0, 1},  // 89 0x2C59
    {"CTOA", 90, 1, 0, 1},  // 90 0x2C5A CTOA/RANK
    {"ROW", 91, 0, 0, 1},  // 91 0x2C5B
    {"COL", 92, 0, 0, 1},  // 92 0x2C5C
    {"DOW", 93, 1, 0, 1},  // 93 0x2C5D
    {"DAY", 94, 1, 0, 1},  // 94 0x2C5E
    {"MONTH", 95, 1, 0, 1},  // 95 0x2C5F
    {"YEAR", 96, 1, 0, 1},  // 96 0x2C60
    {"PROCLINE", 97, 0, 0, 1},  // 97 0x2C61
    {"SELECTED", 98, 0, 1, 1},  // 98 0x2C62
    {"FCOUNT", 99, 0, 0, 1},  // 99 0x2C63
    {"LASTKEY", 100, 0, 0, 1},  // 100 0x2C64
    {"INKEY", 101, 0, 1, 1},  // 101 0x2C65
    {"PAGENO", 102, 1, 0, 1},  // 102 0x2C66
    {"MIN", 103, 2, 0, 1},  // 103 0x2C67
    {"MAX", 104, 2, 0, 1},  // 104 0x2C68
    {"LASTREC", 105, 0, 1, 1},  // 105 0x2C69 LASTREC/RECCOUNT
    {"RECLEN", 106, 0, 1, 1},  // 106 0x2C6A RECLEN/RECSIZE
    {"UPDATED", 107, 0, 1, 2},  // 107 0x2C6B
    {"PAGELTH", 108, 0, 1, 1},  // 108 0x2C6C
    {"EVENT", 109, 0, 0, 1},  // 109 0x2C6D
    {"PRNTSTAT", 110, 1, 0, 1},  // 110 0x2C6E
    {"DISPTYPE", 111, 0, 0, 1},  // 111 0x2C6F
    {"VMENU", 112, 0, 0, 1},  // 112 0x2C70
    {"HMENU", 113, 0, 0, 1},  // 113 0x2C71
    {"RETRYCNT", 114, 0, 1, 1},  // 114 0x2C72
    {"TIMEOUT", 115, 0, 1, 1},  // 115 0x2C73
    {"PROW", 116, 0, 1, 1},  // 116 0x2C74
    {"LOG", 117, 1, 0, 1},  // 117 0x2C75
    {"LOG10", 118, 1, 0, 1},  // 118 0x2C76
    {"EXP", 119, 1, 0, 1},  // 119 0x2C77
    {"NATE", 120, 0, 0, 1},  // 120 0x2C78
    {"FRAC", 121, 1, 0, 1},  // 121 0x2C79
    {"SQRT", 122, 1, 0, 1},  // 122 0x2C7A
    {"WAITCNT", 123, 0, 1, 1},  // 123 0x2C7B
    {"PI", 124, 0, 0, 1},  // 124 0x2C7C
    {"SIN", 125, 1, 0, 1},  // 125 0x2C7D
    {"COS", 126, 1, 0, 1},  // 126 0x2C7E
    {"TAN", 127, 1, 0, 1},  // 127 0x2C7F
    {"ARCSIN", 128, 1, 0, 1},  // 128 0x2C80 ARCSIN/ASIN
    {"ACOS", 129, 1, 0, 1},  // 129 0x2C81 ACOS/ARCCOS
    {"ARCTAN", 130, 1, 0, 1},  // 130 0x2C82 ARCTAN/ATAN
    {"ABS", 131, 1, 0, 1},  // 131 0x2C83
    {"ROUND", 132, 1, 1, 1},  // 132 0x2C84
    {"AGETFIELDS", 133, 1, 1, 1},  // 133 0x2C85
    {"FCLOSE", 134, 1, 0, 2},  // 134 0x2C86
    {"FCREATE", 135, 1, 1, 2},  // 135 0x2C87
    {"DISKSPACE", 136, 0, 1, 1},  // 136 0x2C88
    {"FERROR", 137, 0, 0, 1},  // 137 0x2C89
    {"FOPEN", 138, 1, 1, 1},  // 138 0x2C8A
    {"USERSTAT", 139, 0, 1, 1},  // 139 0x2C8B
    {"GETNO", 140, 0, 1, 1},  // 140 0x2C8C
    {"OS", 141, 0, 0, 0},  // 141 0x2C8D
    {"FILE", 142, 1, 0, 2},  // 142 0x2C8E
    {"LTON", 143, 1, 0, 1},  // 143 0x2C8F
    {"KEYSTROKES", 144, 0, 1, 1},  // 144 0x2C90
    {"SAYVIDEO", 145, 0, 0, 1},  // 145 0x2C91
    {"FGETS", 146, 3, 0, 1},  // 146 0x2C92
    {"WOY", 147, 2, 0, 1},  // 147 0x2C93
    {"IIFN", 148, 3, 0, 1},  // 148 0x2C94
    {"FPUTS", 149, 2, 0, 1},  // 149 0x2C95
    {"FREAD", 150, 3, 0, 1},  // 150 0x2C96
    {"FWRITE", 151, 3, 0, 1},  // 151 0x2C97
    {"LUPDATE", 152, 0, 0, 1},  // 152 0x2C98
    {"FILESIZE", 153, 1, 0, 1},  // 153 0x2C99
    {"PCOL", 154, 0, 1, 1},  // 154 0x2C9A
    {"MOD", 155, 2, 0, 1},  // 155 0x2C9B
    {"FSEEK", 156, 2, 1, 1},  // 156 0x2C9C
    {"SELFILE", 157, 0, 0, 0},  // 157 0x2C9D
    {"BITAND", 158, 2, 0, 1},  // 158 0x2C9E
    {"BITOR", 159, 2, 0, 1},  // 159 0x2C9F
    {"ASC", 90, 1, 0, 1},  // 160 0x2CA0
    {"RANDOM", 161, 0, 1, 1},  // 161 0x2CA1
    {nullptr, 162, 0, 0, -1},  // 162 0x2CA2: does nothing
    {"READKEY", 163, 0, 0, 1},  // 163 0x2CA3
    {"SHOWERROR", 164, 2, 0, 1},  // 164 0x2CA4
    {"ISMUSIC", 165, 0, 0, 2},  // 165 0x2CA5
    {"WORKDIR", 166, 0, 0, 0},  // 166 0x2CA6
    {"CURDIR", 167, 0, 1, 0},  // 167 0x2CA7 CURDIR/CURRENTDIR
    {"BITNOT", 168, 1, 0, 1},  // 168 0x2CA8
    {"TESTAND", 169, 2, 0, 2},  // 169 0x2CA9
    {"TESTOR", 170, 2, 0, 2},  // 170 0x2CAA
    {"SETBIT", 171, 2, 0, 1},  // 171 0x2CAB
    {"BITRESET", 172, 2, 0, 1},  // 172 0x2CAC
    {"TSTRING", 173, 2, 0, 0},  // 173 0x2CAD
    {"DAYS", 174, 1, 0, 1},  // 174 0x2CAE
    {"TIMETOSEC", 175, 1, 0, 1},  // 175 0x2CAF
    {"DAYTOSEC", 176, 1, 0, 1},  // 176 0x2CB0
    {"SECONDS", 177, 0, 0, 1},  // 177 0x2CB1
    {"ASCAN", 178, 2, 2, 1},  // 178 0x2CB2
    {"ADIR", 179, 1, 1, 1},  // 179 0x2CB3
    {"AUTODATA", 180, 1, 0, 2},  // 180 0x2CB4
    {"ISDDE", 181, 0, 0, 2},  // 181 0x2CB5
    {"SENDDATA", 182, 2, 0, 2},  // 182 0x2CB6
    {"REQUEST", 183, 1, 0, 0},  // 183 0x2CB7
    {"CONTACT", 184, 0, 0, 2},  // 184 0x2CB8
    {"STOPDATA", 185, 1, 0, 2},  // 185 0x2CB9
    {"MROW", 186, 0, 0, 1},  // 186 0x2CBA
    {"MCOL", 187, 0, 0, 1},  // 187 0x2CBB
    {"FRONTWINDOW", 188, 0, 0, 0},  // 188 0x2CBC
    {"SINT86", 189, 1, 6, 0},  // 189 0x2CBD
    {"NINT86", 190, 1, 6, 1},  // 190 0x2CBE
    {"CHKEVENT", 191, 0, 0, 1},  // 191 0x2CBF
    {"ISMOUSE", 192, 0, 0, 2},  // 192 0x2CC0
    {"GETSTRUCT", 193, 3, 0, -1},  // 193 0x2CC1
    {"PUTSTRUCT", 194, 3, 0, 2},  // 194 0x2CC2
    {"GETSCROLL", 195, 1, 0, 1},  // 195 0x2CC3
    {"SETSCROLL", 196, 2, 0, 1},  // 196 0x2CC4
    {"BSEARCH", 197, 2, 1, 1},  // 197 0x2CC5
    {"DTOR", 198, 1, 0, 1},  // 198 0x2CC6
    {"RTOD", 199, 1, 0, 1},  // 199 0x2CC7
    {"DMY", 200, 1, 0, 0},  // 200 0x2CC8
    {"MDY", 201, 1, 0, 0},  // 201 0x2CC9
    {"SEEK", 202, 1, 1, 2},  // 202 0x2CCA
    {"SIGN", 203, 1, 0, 1},  // 203 0x2CCB
    {"FLOOR", 204, 1, 0, 1},  // 204 0x2CCC
    {"CEILING", 205, 1, 0, 1},  // 205 0x2CCD
    {nullptr, 206, 0, 0, -1},  // 206 0x2CCE: no implementation (trap)
    {nullptr, 207, 0, 0, -1},  // 207 0x2CCF: no implementation (trap)
    {nullptr, 208, 0, 0, -1},  // 208 0x2CD0: no implementation (trap)
    {nullptr, 209, 0, 0, -1},  // 209 0x2CD1: no implementation (trap)
    {nullptr, 210, 0, 0, -1},  // 210 0x2CD2: no implementation (trap)
    {nullptr, 211, 0, 0, -1},  // 211 0x2CD3: no implementation (trap)
    {"DESCEND", 212, 1, 0, 0},  // 212 0x2CD4
    {"DOSERROR", 213, 0, 0, 1},  // 213 0x2CD5
    {"RRECTANGLE", 214, 6, 0, 2},  // 214 0x2CD6
    {"FREADSTR", 215, 2, 0, 0},  // 215 0x2CD7
    {nullptr, 216, 0, 0, -1},  // 216 0x2CD8: no implementation (trap)
    {nullptr, 217, 0, 0, -1},  // 217 0x2CD9: no implementation (trap)
    {"INDEXEXT", 218, 0, 0, 0},  // 218 0x2CDA
    {"INDEXKEY", 219, 1, 0, 0},  // 219 0x2CDB
    {"INDEXORD", 220, 0, 0, 1},  // 220 0x2CDC
    {nullptr, 221, 0, 0, -1},  // 221 0x2CDD: no implementation (trap)
    {"MEMOEDIT", 222, 1, 5, 0},  // 222 0x2CDE
    {"MEMOLINE", 223, 3, 0, 0},  // 223 0x2CDF
    {"MEMOREAD", 224, 1, 0, 0},  // 224 0x2CE0
    {"MEMOTRAN", 225, 1, 2, 0},  // 225 0x2CE1
    {"MEMOWRIT", 226, 2, 0, 0},  // 226 0x2CE2
    {"MLCOUNT", 227, 2, 0, 1},  // 227 0x2CE3
    {"NETERR", 228, 0, 0, 2},  // 228 0x2CE4
    {"NETNAME", 229, 0, 0, 0},  // 229 0x2CE5
    {"NEXTKEY", 230, 0, 0, 1},  // 230 0x2CE6
    {"READEXIT", 231, 0, 1, 2},  // 231 0x2CE7
    {"READINS", 232, 0, 1, 2},  // 232 0x2CE8
    {nullptr, 233, 0, 0, -1},  // 233 0x2CE9: no implementation (trap)
    {nullptr, 234, 0, 0, -1},  // 234 0x2CEA: no implementation (trap)
    {nullptr, 235, 0, 0, -1},  // 235 0x2CEB: no implementation (trap)
    {nullptr, 236, 0, 0, -1},  // 236 0x2CEC: no implementation (trap)
    {"SETPRC", 237, 2, 0, 2},  // 237 0x2CED
    {"STRTRAN", 238, 2, 3, 0},  // 238 0x2CEE
    {"TONE", 239, 2, 0, 2},  // 239 0x2CEF
    {"USED", 240, 0, 1, 2},  // 240 0x2CF0
    {nullptr, 241, 0, 0, -1},  // 241 0x2CF1: no implementation (trap)
    {"TOINT", 242, 1, 0, 1},  // 242 0x2CF2 TOINT/WORD
    {"TONUM", 243, 1, 0, 1},  // 243 0x2CF3
    {nullptr, 244, 0, 0, -1},  // 244 0x2CF4: no implementation (trap)
    {"TODATE", 245, 1, 0, 1},  // 245 0x2CF5
    {"TOSTRING", 246, 1, 0, 0},  // 246 0x2CF6
    {nullptr, 247, 0, 0, -1},  // 247 0x2CF7: no implementation (trap)
    {"HARDCR", 248, 1, 0, 0},  // 248 0x2CF8
    {"ISIZE", 249, 3, 0, 1},  // 249 0x2CF9
    {nullptr, 250, 0, 0, -1},  // 250 0x2CFA: no implementation (trap)
    {"IEXPAND", 251, 2, 0, 2},  // 251 0x2CFB
    {"MAKERECTANGLE", 252, 4, 0, 10},  // 252 0x2CFC
    {"TRACKRECT", 253, 4, 0, 10},  // 253 0x2CFD
    {"PIXROWS", 254, 0, 0, 1},  // 254 0x2CFE
    {"PIXCOLS", 255, 0, 0, 1},  // 255 0x2CFF
    {"TOPROW", 256, 1, 0, 1},  // 256 0x2D00
    {"TOPCOL", 257, 1, 0, 1},  // 257 0x2D01
    {"BOTROW", 258, 1, 0, 1},  // 258 0x2D02
    {"BOTCOL", 259, 1, 0, 1},  // 259 0x2D03
    {"POINTINRECTANGLE", 260, 3, 0, 1},  // 260 0x2D04
    {"GETINT", 261, 2, 0, 1},  // 261 0x2D05
    {"GETNUM", 262, 2, 0, 1},  // 262 0x2D06
    {"GETLONG", 263, 2, 0, 1},  // 263 0x2D07
    {"PUTINT", 264, 3, 0, 2},  // 264 0x2D08
    {"PUTNUM", 265, 3, 0, 2},  // 265 0x2D09
    {"PUTLONG", 266, 3, 0, 2},  // 266 0x2D0A
    {"DLLSTRING", 267, 2, 20, 0},  // 267 0x2D0B
    {"DLLDOUBLE", 268, 2, 20, 1},  // 268 0x2D0C
    {"DLLINTEGER", 269, 2, 20, 1},  // 269 0x2D0D
    {"DLLLONG", 270, 2, 20, 1},  // 270 0x2D0E
    {"HWND", 271, 0, 0, 1},  // 271 0x2D0F
};
// clang-format on

const char* functionName(int index, char* scratch) {
  if (index >= 0 && index < kFunctionCount && kFunctionDescriptors[index].name)
    return kFunctionDescriptors[index].name;
  std::snprintf(scratch, 32, "#%d", index);
  return scratch;
}

}  // namespace quorix
