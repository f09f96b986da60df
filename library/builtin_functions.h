// Installing the built-in functions of this folder. Each registration
// lives beside the functions it installs.
#pragma once

namespace quorix {

// Everything below, once at start-up (before the first program runs).
void registerBuiltinFunctions();

void registerDateFunctions();
void registerTextFunctions();
void registerTextEditingFunctions();  // CENTER ... DESCEND
void registerWordFunctions();         // SOUNDEX, TONAME, TOMONEY
void registerConversionFunctions();
void registerNumberFunctions();
void registerBitFunctions();
void registerUnavailableFunctions();  // the trap entries and indexes 12, 162
void registerLockFunctions();         // RELOCK, SLOCK, RETRYCNT, TIMEOUT
void registerNetworkFunctions();      // NETERR, USERNAME, STATION
void registerInterruptFunctions();    // SINT86, NINT86
void registerArrayFunctions();        // AFILL, ACOPY, ASCAN
void registerBufferFunctions();       // GETINT ... PUTLONG
void registerFieldArrayFunctions();   // AFIELDS, AGETFIELDS
void registerFileListFunction();      // ADIR
void registerDialogFunctions();       // MESSAGE ... DBFMENU
void registerFileFunctions();         // FOPEN to FSEEK, FERROR, DOSERROR, FILE, FILESIZE
void registerMemoTextFunctions();     // MEMOREAD, MEMOWRIT, MLCOUNT, MEMOLINE, MEMOTRAN, HARDCR
void registerEnvironmentFunctions();  // GETENV, OS, VERSION, the directories, the display
void registerColorFunctions();        // GETVIDEO, SAYVIDEO, ISCOLOR
void registerIndexFunctions();        // NDX, INDEXKEY, INDEXORD, SEEK(), BSEARCH
void registerSoundFunctions();        // ISMUSIC, TONE
void registerConsoleFunctions();      // ROW, COL, WINDOW, PIXROWS, PIXCOLS, GETSCROLL, SETSCROLL
void registerRectangleFunctions();    // MAKERECTANGLE ... TRACKRECT
void registerPictureFunctions();      // TRANSFORM
void registerPictureSizeFunction();   // ISIZE
void registerGetFunctions();          // GETVAR ... UPDATED
void registerMemoEditFunction();      // MEMOEDIT

void registerPictureExpandFunction();
void registerRoundRectangleFunction();

}  // namespace quorix
