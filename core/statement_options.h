// What the compiler tells a statement's handler through option words 1 and
// 2 (items 45, 46) and the scope word (item 510). The compiler sets these
// values and the handlers read them; where a handler tests for any value
// other than 0, the compiler's value is named all the same.
#pragma once

namespace quorix {

// Option word 1 bits.
constexpr int kOptionPicture = 0x01;     // SAY: a PICTURE template in text register 2
constexpr int kOptionDisplay = 0x01;     // LIST/DISPLAY STRUCTURE: DISPLAY, a pause per screenful
constexpr int kOptionAlias = 0x01;       // USE: text register 1 holds an ALIAS
constexpr int kOptionToPrinter = 0x04;   // TYPE, LIST/DISPLAY MEMORY and STRUCTURE: TO PRINTER
constexpr int kOptionDirectory = 0x10;   // DIR: the directory in the file name register
constexpr int kOptionRecordsOff = 0x02;  // LIST/DISPLAY of records: OFF, no record numbers
constexpr int kOptionFieldList = 0x02;   // COPY STRUCTURE: a FIELDS list in text register 1

// Option word 1 switches: the handler takes any value but 0.
constexpr int kOptionRecall = 1;         // DELETE/RECALL: RECALL
constexpr int kOptionAdditive = 1;       // RESTORE FROM: ADDITIVE
constexpr int kOptionTwoDimensions = 1;  // DECLARE: a second subscript follows the first
constexpr int kOptionRandom = 1;         // UPDATE: RANDOM, the key sought in the index
constexpr int kOptionBefore = 1;         // INSERT: BEFORE the current record

// Option word 1 of the keyboard input statement (opcode 139), and the
// bits of its option word 2.
constexpr int kInputAccept = 0;
constexpr int kInputInput = 1;
constexpr int kInputWait = 2;
constexpr int kInputPrompt = 0x01;  // text register 1 holds a prompt
constexpr int kInputTarget = 0x02;  // a TO variable is on the stack

// Option word 1 bits of GET (opcode 75).
constexpr int kGetPicture = 0x01;   // a PICTURE in text register 2
constexpr int kGetRange = 0x02;     // RANGE bounds in the left and right doubles
constexpr int kGetMessage = 0x04;   // a MESSAGE in text register 1
constexpr int kGetValid = 0x08;     // a VALID condition as the pending expression
constexpr int kGetWhen = 0x10;      // a WHEN condition as the second pending expression
constexpr int kGetAtCursor = 0x20;  // no position of its own: the GET follows a SAY
// A GET shown as a control, its text in text register 2.
constexpr int kGetCheckBox = 0x40;
constexpr int kGetRadio = 0x80;
constexpr int kGetListBox = 0x100;
constexpr int kGetAcross = 0x200;  // a radio group laid out across, not downward
constexpr int kGetControls = kGetCheckBox | kGetRadio | kGetListBox;

// Option word 1 bits of READ (opcode 77); option word 2 is the GET to start at.
constexpr int kReadKeepGets = 0x01;
constexpr int kReadStartAt = 0x02;
constexpr int kReadValidateAll = 0x04;

// Option word 1 of RETURN: TO MASTER, back to the outermost routine.
constexpr int kReturnToMaster = 16;

// Option word 1 of CLEAR; any other value clears ALL.
constexpr int kClearGets = 0;
constexpr int kClearScreen = 1;
constexpr int kClearGetsAndScreen = 3;  // CLEAR alone
constexpr int kClearMemory = 4;

// Option word 1 bits of INDEX ON.
constexpr int kIndexEmptyOnly = 0x01;  // create the index without its entries
constexpr int kIndexUnique = 0x02;     // UNIQUE
constexpr int kIndexFor = 0x04;        // a FOR text in text register 2
constexpr int kIndexScoped = 0x08;     // a scope (NEXT, RECORD, REST, WHILE) to walk

// Option word 1 of SET FILTER: the second pending expression is a key that
// makes the filter keyed. The register outlives its statement, so its
// being set says nothing on its own.
constexpr int kFilterKeyed = 0x01;

// Option word 1 of GO; 0 takes the record number from number register A.
constexpr int kGoTop = 1;
constexpr int kGoBottom = 2;
constexpr int kGoReread = 3;  // GO alone: read the current record again

// Option word 1 of RELEASE ALL and SAVE: which variables, by a skeleton on
// the stack for LIKE and EXCEPT.
constexpr int kSelectAll = 0;
constexpr int kSelectLike = 2;
constexpr int kSelectExcept = 3;

// Option word 1 of ON: the variant, which is also the event routine's
// entry in the event table.
constexpr int kOnFirstFunctionKey = 0;  // F1; F10 is 9
constexpr int kOnError = 10;
constexpr int kOnEscape = 11;
// Option word 2 of ON for the event routines: the routine's entry point is
// on the stack; without it the routine is removed.
constexpr int kOnWithRoutine = 1;
// ON variants that the keyboard statements use: CLEAR TYPEAHEAD discards
// the keys waiting, KEYBOARD (the text on the stack) types keys.
constexpr int kOnDiscardTypeahead = 34;
constexpr int kOnStuffKeys = 36;
// ON variant 22: the data procedure of the DDE client (the entry point on
// the stack with option word 2 set, else none). Option word 1 of DDE
// WATCH: bit 0 keeps the data procedure, bit 2 runs it before the value
// is stored.
constexpr int kOnDdeProcedure = 22;
constexpr int kDdeWatchKeepsProcedure = 1;
constexpr int kDdeWatchRunsFirst = 4;

// Option word 1 of PLAY: a text in the music language is on the stack;
// without it the sound stops.
constexpr int kPlayText = 1;

// Option word 1 of the set-directory statement: the text becomes the
// default directory (SET DEFAULT TO); 0 to 8 set that one search directory.
constexpr int kDirectoryDefault = -1;

// Option word 1 of the run statement: 0 runs the text as a command line
// (RUN), any other value starts the program named by the text pushed before
// it, with the text as its arguments (WRUN).
constexpr int kRunThroughShell = 0;
constexpr int kRunDirect = 1;

// Option word 1 of COPY TO and APPEND FROM with a text file: its layout;
// option word 2 holds the delimiter character of DELIMITED.
constexpr int kTextLayoutSdf = 1;
constexpr int kTextLayoutDelimited = 2;

// The scope word of the record scope (item 510) and the statements that walk
// it; FOR and WHILE conditions come as pending blocks.
enum ScopeCode : int {
  kScopeAll = 0,
  kScopeNext = 1,    // NEXT n: the count in number register A
  kScopeRecord = 4,  // RECORD n
  kScopeRest = 5,
  kScopeWhile = 15,    // from the current record while the condition holds
  kScopeCurrent = 90,  // no scope: the current record
};

// The console statements (docs/fst-format.md). Option word 1 of the line
// statement: a cell line from the cursor, or a drawn line; option word 2
// the strokes of a cell line (kDottedStroke: one dotted stroke) or, for a
// drawn line, whether the numbers are pixels.
constexpr int kLineCells = 0;
constexpr int kLineDrawn = 1;
constexpr int kDottedStroke = -1;
constexpr int kLineInPixels = 1;
// Option word 1 of the box statement: the frames; 0 takes the default of 1.
constexpr int kDoubleFrame = 2;
// Option word 1 of DEFINE WINDOW without a STYLE clause.
constexpr int kWindowStyleUnset = -1;
// ON variant 30 defines a font slot (option word 2) from a face in text
// register 2, a height and a style text.
constexpr int kOnDefineFontSlot = 30;
// ON variant 33 moves a console window; option word 2 bits.
constexpr int kOnMoveWindow = 33;
constexpr int kMoveTwoCorners = 0x01;
constexpr int kMoveInPixels = 0x02;
// ON variants of push buttons: enabling (option word 2 nonzero enables)
// and removal, of the first button with the text of text register 2.
constexpr int kOnEnablePushButton = 27;
constexpr int kOnRemovePushButton = 40;
// ON variants of the charts and pictures: the graph area (option word 2:
// all zero, or pixels instead of cells) and the picture source.
constexpr int kOnGraphArea = 28;
constexpr int kGraphAreaPixels = 0x01;
constexpr int kGraphAreaZero = 0x10;
constexpr int kOnPictureSource = 32;
// Option word 1 of the chart statement: which chart; option word 2 the
// number of arrays; option word 3 the texts that follow them.
constexpr int kChartBar = 1;
constexpr int kChartPie = 2;
constexpr int kChartScatter = 3;
constexpr int kChartGraphic = 4;
constexpr int kChartTitle = 0x01;
constexpr int kChartSubtitle = 0x02;
// Option word 1 of the push-button statement: a picture button.
constexpr int kPictureButton = 1;
// ON variants of the menus: enabling a bar entry or, with option word 2
// kMenuItemGiven, an item of its menu (option word 3 nonzero enables);
// releasing a menu; MENU TO; @ ... PROMPT, whose option word 2 says that
// text register 1 holds a MESSAGE.
constexpr int kOnMenuEnabled = 26;
constexpr int kMenuItemGiven = 2;
constexpr int kOnReleaseMenu = 29;
constexpr int kOnMenuTo = 37;
constexpr int kOnPrompt = 38;
constexpr int kPromptMessage = 1;
// Option word 2 of BROWSE: the user may only move.
constexpr int kBrowseNoEdit = 0x01;

}  // namespace quorix
