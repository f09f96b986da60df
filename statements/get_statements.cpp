// @ ... GET, READ and CLEAR GETS: the pending GETs, drawn where they were
// issued, and the READ loop that edits them one field at a time.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/configuration.h"
#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/number_text.h"
#include "core/picture_format.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "statements/field_editor_key.h"
#include "statements/get_controls.h"
#include "statements/get_reading.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "statements/variable_statements.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_operations.h"
#include "ui/entry_line.h"
#include "ui/event_record.h"
#include "ui/field_input.h"
#include "ui/key_codes.h"
#include "ui/message_boxes.h"
#include "ui/message_line.h"
#include "ui/read_state.h"
#include "vm/call_stack.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/picture_value.h"
#include "vm/variable_values.h"
#include "vm/variables.h"

namespace quorix {

namespace {

constexpr int kPlaceGet = 11;  // a GET's variable is the statement's target
constexpr int kSetDelimiters = 6;
constexpr int kSetDelimiterChars = 7;
constexpr int kSetConfirm = 16;
constexpr int kSetMessageRow = 42;
constexpr int kSetBell = 43;
constexpr int kSetFrame = 44;
constexpr int kNumericWidth = 10;  // a Numeric variable without a width of its own

int elementCount(const VariableRecord* array) {
  return array->width * (array->decimals > 0 ? array->decimals : 1);
}

// The GET's variable, field or array element. An element is found again by
// its index, as its subscripts were taken when the GET was issued.
VariableRecord* getVariable(Runtime& rt, const GetEntry& e) {
  // Found by name each time: the area may have closed or changed tables.
  if (e.fieldArea >= 0) {
    VariableRecord* field = rt.workAreas.findField(rt, e.fieldArea, e.name.c_str());
    if (!field) raiseErrorWithText(e.name.c_str(), kErrVariableNotFound);
    return field;
  }
  VariableRecord* v =
      resolveWholeVariable(rt, e.reference, kPlaceGet, kErrTypeNotAcceptedOrNoTarget);
  if (e.element < 0 && v->type != kTypeArray) return v;
  if (e.element < 0 || v->type != kTypeArray || !v->data || e.element >= elementCount(v))
    raiseError(kErrBadSubscriptRangeOrDimensions);
  return static_cast<VariableRecord*>(v->data) + e.element;
}

// Resolves the GET's target once, taking an element's subscripts off the
// stack.
void bindGetTarget(Runtime& rt, GetEntry& e) {
  VariableRecord* whole =
      resolveWholeVariable(rt, e.reference, kPlaceGet, kErrTypeNotAcceptedOrNoTarget);
  if (whole->type != kTypeArray) return;
  VariableRecord* element = selectArrayElement(rt, whole);
  if (!element) raiseError(kErrBadSubscriptRangeOrDimensions);
  e.element = static_cast<int>(element - static_cast<VariableRecord*>(whole->data));
}

// The value as a table field or a memory variable gives it.
StackEntry currentValue(Runtime& rt, VariableRecord* v, std::string& text) {
  pushVariableValue(rt, v, nullptr);
  StackEntry value = popEntry(rt.stack);
  if ((value.type == kTypeCharacter || value.type == kTypeMemo) && value.text) text = value.text;
  return value;
}

bool delimited(Runtime& rt) { return settingWord(statementContext(rt), kSetDelimiters) != 0; }

// The first cell of the field itself: a delimiter comes before it.
int fieldColumn(Runtime& rt, const GetEntry& e) { return e.col + (delimited(rt) ? 1 : 0); }

int fieldAttribute() { return colorSlots().colorEnhanced & 0xFF; }

// What the field edits: its text, its template and its kind.
struct FieldShape {
  std::string text;
  std::string layout;
  FieldEditor::Kind kind = FieldEditor::Kind::kText;
  bool upperCase = false;
  bool insertedLiterals = false;  // @R: the literals are not part of the value
  int type = 0;
  int cells = 0;  // the cells it takes on the screen: fewer than the text for @S
};

std::string numberTextOf(Runtime& rt, const VariableRecord* v, double x) {
  const int width = v->width > 0 ? v->width : kNumericWidth;
  char buf[kNumberWidthMax + 1];
  numberText(rt.values, x, width, v->decimals, buf, true);
  return buf;
}

// The template a field without a picture (or with a function code alone)
// edits through: digits where the value text has them for numbers and
// dates, anything for texts.
std::string plainLayout(const std::string& text, int type) {
  std::string layout(text.size(), 'X');
  if (type == kTypeNumeric || type == kTypeInteger) {
    for (size_t i = 0; i < text.size(); ++i) layout[i] = text[i] == '.' ? '.' : '9';
  } else if (type == kTypeDate) {
    for (size_t i = 0; i < text.size(); ++i)
      layout[i] = (text[i] >= '0' && text[i] <= '9') || text[i] == ' ' ? '9' : text[i];
  } else if (type == kTypeLogical) {
    layout = "L";
  }
  return layout;
}

FieldShape shapeOf(Runtime& rt, const GetEntry& e) {
  VariableRecord* v = getVariable(rt, e);
  FieldShape shape;
  shape.type = v->type;
  if (v->type == kTypeMemo || v->type == kTypePicture) {
    // Shown by its kind, not its contents (an empty picture has none to
    // read); its own editor takes it.
    shape.text = v->type == kTypeMemo ? "memo" : "picture";
    shape.layout.assign(shape.text.size(), ' ');
    shape.cells = static_cast<int>(shape.text.size());
    return shape;
  }
  const PictureParts parts = splitPicture(e.picture.c_str());
  std::string text;
  const StackEntry value = currentValue(rt, v, text);
  if (v->type == kTypeLogical) {
    shape.text = value.integer ? "T" : "F";
  } else if (v->type == kTypeDate) {
    char buf[kDateTextMax];
    dateToText(rt.values, value.date, buf);
    shape.text = buf;
  } else if (v->type == kTypeNumeric && e.picture.empty()) {
    shape.text = numberTextOf(rt, v, value.numeric);
  } else if (parts.function == 'S') {
    // A scrolling field edits the whole value.
    shape.text = text;
  } else {
    pushEntry(rt.stack, value.type) = value;
    shape.text = popFormattedByPicture(rt, e.picture.c_str());
  }
  if (v->type == kTypeNumeric || v->type == kTypeInteger) shape.kind = FieldEditor::Kind::kNumeric;
  if (v->type == kTypeLogical) shape.kind = FieldEditor::Kind::kLogical;
  shape.upperCase = parts.function == '!';
  shape.insertedLiterals = parts.function == 'R';
  if (parts.function == 'A' && parts.layout.empty()) {
    shape.layout.assign(shape.text.size(), 'A');
  } else if (!parts.layout.empty() && parts.function != 'S') {
    shape.layout = parts.layout;
  } else {
    shape.layout = plainLayout(shape.text, v->type);
  }
  if (shape.text.empty()) shape.text = " ";
  shape.cells = static_cast<int>(shape.text.size());
  if (parts.function == 'S' && parts.scrollWidth < shape.cells) shape.cells = parts.scrollWidth;
  return shape;
}

void drawDelimiters(Runtime& rt, const GetEntry& e) {
  if (!delimited(rt)) return;
  const int chars = settingWord(statementContext(rt), kSetDelimiterChars);
  const char open = static_cast<char>(chars & 0xFF);
  const char close = static_cast<char>((chars >> 8) & 0xFF);
  const int attr = colorSlots().colorStandard & 0xFF;
  consoleWriteRun(e.row, e.col, &open, 1, attr);
  consoleWriteRun(e.row, e.col + 1 + e.width, close ? &close : &open, 1, attr);
}

void drawField(Runtime& rt, const GetEntry& e, const std::string& text) {
  std::string shown = text;
  shown.resize(static_cast<size_t>(e.width), ' ');
  consoleWriteRun(e.row, fieldColumn(rt, e), shown.data(), e.width, fieldAttribute());
}

// A WHEN or VALID condition; it must give a Logical.
bool condition(Runtime& rt, const GetEntry& e, const int16_t* block) {
  // The blocks live in the image that issued the GET.
  if (e.generation != rt.programGeneration) raiseError(kErrNotEvaluatedOrNotLogical);
  StackEntry result{};
  EvaluateBlock(rt, block, &result);
  if (result.type != kTypeLogical) raiseError(kErrNotEvaluatedOrNotLogical);
  return result.integer != 0;
}

bool validate(Runtime& rt, const GetEntry& e) {
  if (e.hasRange) {
    VariableRecord* v = getVariable(rt, e);
    double x = 0;
    if (v->type == kTypeNumeric)
      x = v->value.numeric;
    else if (v->type == kTypeInteger)
      x = v->value.integer;
    else
      raiseError(kErrRangeNeedsNumeric);
    return x >= e.low && x <= e.high;
  }
  if (e.valid) return condition(rt, e, e.valid);
  return true;
}

bool blankDate(const std::string& text) {
  for (char c : text)
    if (c >= '0' && c <= '9') return false;
  return true;
}

// Stores the edited text into the variable; false when a date does not
// convert (the field is then edited again).
bool storeField(Runtime& rt, const GetEntry& e, const FieldShape& shape, const std::string& text) {
  VariableRecord* v = getVariable(rt, e);
  StackEntry value{};
  switch (shape.type) {
    case kTypeMemo:
    case kTypePicture: return true;  // typing does not change them
    case kTypeLogical: {
      const char c = text.empty() ? 'F' : text[0];
      value.type = kTypeLogical;
      value.integer = c == 'T' || c == 'Y';
      assignValue(rt, v, value, 0);
      return true;
    }
    case kTypeDate: {
      // The blank text is the blank date, so a date may stay empty.
      int32_t day = 0;
      if (!blankDate(text) && !dateFromText(rt.values, text.c_str(), &day)) return false;
      value.type = kTypeDate;
      value.date = day;
      assignValue(rt, v, value, 0);
      return true;
    }
    case kTypeNumeric:
    case kTypeInteger: {
      std::string digits;
      for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+') digits += c;
      const double x = std::atof(digits.c_str());
      if (shape.type == kTypeInteger && x >= -32768 && x <= 32767 && x == std::floor(x)) {
        value.type = kTypeInteger;
        value.integer = static_cast<int16_t>(x);
      } else {
        value.type = kTypeNumeric;
        value.numeric = x;
      }
      assignValue(rt, v, value, v->decimals);
      return true;
    }
    default: {
      std::string kept;
      if (shape.insertedLiterals) {
        for (size_t i = 0; i < text.size(); ++i)
          if (i >= shape.layout.size() || isPlaceholder(shape.layout[i])) kept += text[i];
      } else {
        kept = text;
      }
      StackEntry entry{};
      entry.type = kTypeCharacter;
      entry.text = kept.c_str();
      assignValue(rt, v, entry, 0);
      return true;
    }
  }
}

// Edits one field until a key ends it; returns that key. A field filled to
// its end counts as Enter.
int editField(Runtime& rt, GetEntry& e, bool& changed) {
  const FieldShape shape = shapeOf(rt, e);
  // A scrolling field edits all of its value in fewer cells.
  const bool scrolls = shape.cells < static_cast<int>(shape.text.size());
  FieldEditor editor(shape.text, scrolls ? static_cast<int>(shape.text.size()) : e.width);
  editor.setTemplate(shape.layout, shape.kind, shape.upperCase);
  const int16_t* words = statementContext(rt).settings.words;
  const EntrySettings settings{words[kSetConfirm] != 0, words[kSetBell] != 0};
  int key = 0;
  for (;;) {
    key = editEntryLine(editor, e.row, fieldColumn(rt, e), fieldAttribute(), settings,
                        scrolls ? e.width : 0);
    if (storeField(rt, e, shape, editor.text()) || key == kKeyEsc) break;
    consoleBeep();
  }
  eventRecord().lastKey = key;
  changed = editor.changed();
  // A number is shown as stored; other fields keep what was typed.
  if (shape.kind == FieldEditor::Kind::kNumeric) drawField(rt, e, shapeOf(rt, e).text);
  // A scrolled field shows its start again.
  if (scrolls) drawField(rt, e, editor.text());
  return key >= 32 && key <= 255 ? kKeyEnter : key;
}

// The GET that follows `current` (0-based) after the key that ended it;
// -1 ends the READ.
int nextGet(const GetList& list, int current, int key) {
  const int last = static_cast<int>(list.entries.size()) - 1;
  switch (key) {
    case kKeyEnter: return current < last ? current + 1 : -1;
    case kKeyTab: return current < last ? current + 1 : 0;
    case kKeyHome: return 0;
    case kKeyEnd: return last;
    case kKeyUp:
      if (list.exitOnArrow) return -1;
      return current > 0 ? current - 1 : 0;
    case kKeyDown:
      if (list.exitOnArrow) return -1;
      return current < last ? current + 1 : 0;
    default: return -1;  // Esc and every other key
  }
}

// The READ-in-progress state is dropped however the READ ends.
struct ReadingGuard {
  GetList& list;
  explicit ReadingGuard(GetList& l) : list(l) { list.reading = true; }
  ~ReadingGuard() {
    list.reading = false;
    list.current = 0;
    list.jump = kGetJumpNone;
    readState().fields.clear();
  }
};

// Where the fields are, so that a click can choose one; controls take
// their clicks themselves.
void noteFieldSpots(Runtime& rt, const GetList& list) {
  std::vector<FieldSpot>& spots = readState().fields;
  spots.clear();
  for (const GetEntry& e : list.entries)
    spots.push_back(FieldSpot{e.row, fieldColumn(rt, e), e.control ? 0 : e.width});
}

// Draws a field GET and adds it to the pending list.
void placeEntry(Runtime& rt, GetEntry& e, int bytes) {
  GetList& list = rt.gets;
  const FieldShape shape = shapeOf(rt, e);
  e.width = shape.cells;
  drawDelimiters(rt, e);
  drawField(rt, e, shape.text);
  list.entries.push_back(e);
  list.bytes += bytes;
  consoleSetCursor(e.row, fieldColumn(rt, e) + e.width + (delimited(rt) ? 1 : 0));
}

// Opcode 75: the variable's reference on the stack; the clauses in the
// registers as option word 1 says.
int opGet(Runtime& rt) {
  const StackEntry reference = popEntry(rt.stack);
  if (reference.type != kTypeSlotRef) raiseError(kErrTypeNotAcceptedOrNoTarget);
  GetList& list = rt.gets;
  if (static_cast<int>(list.entries.size()) >= kGetMax)
    raiseErrorWithText("Too many pending GETs", kErrOutOfMemoryOrTableFull);
  const int options = rt.regs.option1;
  GetEntry e;
  e.reference = reference;
  if ((options & kGetPicture) && !(options & kGetControls)) e.picture = rt.regs.text2;
  if (options & kGetMessage) e.message = rt.regs.text1;
  if (options & kGetValid) e.valid = rt.regs.pending;
  if (options & kGetWhen) e.when = rt.regs.pending2;
  if (options & kGetRange) {
    e.hasRange = true;
    e.low = rt.regs.leftDouble;
    e.high = rt.regs.rightDouble;
  }
  e.generation = rt.programGeneration;
  bindGetTarget(rt, e);
  const int bytes = static_cast<int>(e.picture.size() + e.message.size() + 2);
  if (list.bytes + bytes > configuration().pictureBuffer)
    raiseErrorWithText("The GET and PICTURE buffer is full", kErrOutOfMemoryOrTableFull);
  e.name = getVariable(rt, e)->name;
  e.row = consoleRow();
  e.col = consoleCol();
  if (options & kGetControls) {
    e.control = true;
    addGetControl(rt, e, static_cast<int>(list.entries.size()), options, rt.regs.text2);
    list.entries.push_back(e);
    list.bytes += bytes;
    return 0;
  }
  placeEntry(rt, e, bytes);
  return 0;
}

// Opcode 77. With no GET pending, the SET FORMAT routine places them.
int opRead(Runtime& rt) {
  const int format = statementContext(rt).on.formatRoutine;
  if (rt.gets.entries.empty() && format) runFormatRoutine(rt, format);
  readPendingGets(rt, rt.regs.option1, rt.regs.option2);
  return 0;
}

// Opcode 138.
int opClearGets(Runtime& rt) {
  clearGets(rt);
  return 0;
}

}  // namespace

void placeFieldGet(Runtime& rt, int area, const char* fieldName, int row, int col) {
  GetList& list = rt.gets;
  if (static_cast<int>(list.entries.size()) >= kGetMax)
    raiseErrorWithText("Too many pending GETs", kErrOutOfMemoryOrTableFull);
  GetEntry e;
  e.fieldArea = area;
  e.generation = rt.programGeneration;
  e.name = fieldName;
  e.row = row;
  e.col = col;
  placeEntry(rt, e, 2);
}

void runFormatRoutine(Runtime& rt, int entry) {
  // Restored however the routine ends: an error or a nested routine.
  struct Placing {
    GetList& list;
    bool saved;
    explicit Placing(GetList& l) : list(l), saved(l.formatPlacing) { list.formatPlacing = true; }
    ~Placing() { list.formatPlacing = saved; }
  } placing(rt.gets);
  runRoutineNested(rt, entry);
}

int readPendingGets(Runtime& rt, int options, int startAt) {
  GetList& list = rt.gets;
  ReadState& state = readState();
  state.updated = false;
  if (list.entries.empty()) return 0;
  const int count = static_cast<int>(list.entries.size());
  int current = 0;
  if (options & kReadStartAt) {
    current = startAt - 1;
    if (current < 0 || current >= count) current = 0;
  }
  ReadingGuard guard(list);
  list.jump = kGetJumpNone;
  bool updated = false;
  int key = 0;
  const int messageRow = settingWord(statementContext(rt), kSetMessageRow);
  for (;;) {
    list.current = current + 1;
    // A condition may run code that changes the list: work from a copy.
    GetEntry e = list.entries[static_cast<size_t>(current)];
    // A control is chosen with the mouse, not edited.
    if (e.control || (e.when && !condition(rt, e, e.when))) {
      key = kKeyEnter;
    } else {
      if (!e.message.empty()) showMessage(e.message, colorSlots().colorSay, messageRow);
      bool changed = false;
      noteFieldSpots(rt, list);
      // Without delimiters a frame shows which field is being edited.
      const bool framed = settingWord(statementContext(rt), kSetFrame) != 0 && !delimited(rt);
      if (framed) consoleFrameCells(e.row, fieldColumn(rt, e), e.width, true);
      key = editField(rt, e, changed);
      if (framed) consoleFrameCells(e.row, fieldColumn(rt, e), e.width, false);
      if (!e.message.empty()) clearMessage();
      // Ctrl+PgDn on a memo or picture opens its editor, then the same GET
      // again.
      if (openFieldEditorForKey(rt, *getVariable(rt, e), key, changed)) {
        updated = updated || changed;
        continue;
      }
      if (changed) updated = true;
      // Esc leaves without validating.
      if (key != kKeyEsc && !validate(rt, e)) {
        consoleBeep();
        continue;
      }
    }
    if (list.entries.empty()) break;  // CLEAR GETS from a condition
    const int last = static_cast<int>(list.entries.size()) - 1;
    if (list.jump != kGetJumpNone) {
      // GETNO's jump is taken once, and never beyond the first or last GET.
      const int jump = list.jump;
      list.jump = kGetJumpNone;
      if (jump == kGetJumpEnd) break;
      int target = current + jump;
      current = target < 0 ? 0 : (target > last ? last : target);
      continue;
    }
    if (key == kKeyEsc) break;
    if (key == kKeyFieldClick) {
      // A click on a field goes to its GET.
      const int hit = eventRecord().readHit - 1;
      if (hit >= 0 && hit <= last) current = hit;
      continue;
    }
    const int next = nextGet(list, current > last ? last : current, key);
    if (next < 0) {
      if ((options & kReadValidateAll) == 0) break;
      int failing = -1;
      for (int i = 0; i <= last && failing < 0; ++i)
        if (!validate(rt, list.entries[static_cast<size_t>(i)])) failing = i;
      if (failing < 0) break;
      messageBox2("Invalid Entry", "Please Re-Enter");
      current = failing;
      continue;
    }
    current = next;
  }
  state.exitKey = key;
  state.updated = updated;
  if ((options & kReadKeepGets) == 0) clearGets(rt);
  return key;
}

void registerGetStatements() {
  setStatementHandler(kStmtGet, opGet);
  setStatementHandler(kStmtRead, opRead);
  setStatementHandler(kStmtClearGets, opClearGets);
}

}  // namespace quorix
