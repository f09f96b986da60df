/*
 * Lays out push buttons, check boxes, radio groups and list boxes in cell units, adds them to a
 * record's drawing objects, and carries user choices into the bound variables. A spec function
 * computes the geometry, addBoundControl wraps it in a hook with an optional widget, and
 * controlCommand later finds the hook by its identifier. A radio group is a contiguous stretch of
 * objects whose first button carries the count and the binding. releaseBoundControls assigns the
 * final radio and list choices and drops the bound controls, leaving push buttons in place.
 */
#include "ui/controls.h"
#include "core/picture_block.h"

#include <algorithm>

#include "ui/code_page.h"
#include "ui/console_drawing.h"
#include "ui/control_identifiers.h"

namespace quorix {
namespace {

int limitRow(const ConsoleRecord& record, int row) {
  // The lower limit is applied last, so a window with no visible rows gives row 0 and not -1. With
  // 25 visible rows, row 30 becomes 24.
  return std::max(0, std::min(row, record.visibleRows - 1));
}

int textLength(const std::string& text) { return static_cast<int>(text.size()); }

// Yields at least one piece: an empty text gives one empty piece, and "A;B;" gives "A", "B" and an
// empty one.
std::vector<std::string> splitPieces(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(';', start);
    pieces.push_back(
        text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

const char* kindWord(int kind) {
  switch (kind) {
    case kControlPushButton: return "button";
    case kControlRadioButton: return "radio";
    case kControlCheckBox: return "check";
    case kControlListBox: return "list";
    default: return "other";
  }
}

// The bound control with `id`, and for a radio button the index of the
// first object of its group.
ControlHook* findBound(ConsoleRecord& record, int id, size_t& index) {
  for (size_t i = 0; i < record.objects.size(); ++i) {
    ControlHook* hook = controlOf(record.objects[i]);
    if (hook && hook->spec().kind != kControlPushButton && hook->spec().id == id) {
      // This is the position of the matching object itself. For a radio button the caller still
      // has to go back to the head with groupStart.
      index = i;
      return hook;
    }
  }
  return nullptr;
}

// Walks back from a radio button to the one with a group count, which only the head has. With a
// head at 4 and buttons at 5 and 6, index 6 leads to 4. The count also keeps two adjacent groups
// apart. The object at index must be a control.
size_t groupStart(const ConsoleRecord& record, size_t index) {
  while (index > 0) {
    const ControlHook* hook = controlOf(record.objects[index]);
    if (hook->groupCount() > 0) break;
    const ControlHook* before = controlOf(record.objects[index - 1]);
    if (!before || before->spec().kind != kControlRadioButton) break;
    --index;
  }
  return index;
}

void assignListSelection(const ControlHook& hook) {
  // Without a selection the bound variable keeps its value.
  if (hook.selected() < 0 || !hook.binding()) return;
  hook.binding()->assignText(hook.spec().items[static_cast<size_t>(hook.selected())]);
}

// The text of the checked button of the group that starts at `first`.
void assignCheckedRadio(const ConsoleRecord& record, size_t first) {
  const ControlHook* head = controlOf(record.objects[first]);
  for (size_t i = first; i < first + static_cast<size_t>(head->groupCount()); ++i) {
    const ControlHook* hook = controlOf(record.objects[i]);
    // The binding is read from the head, as the other buttons of the group have none.
    if (hook->checked() && head->binding()) head->binding()->assignText(hook->spec().text);
  }
}

}  // namespace

bool ControlHook::bounds(const ConsoleRecord&, const DrawObject&, int& x1, int& y1, int& x2,
                         int& y2) const {
  x1 = spec_.x, y1 = spec_.y;
  // The corners are inclusive: x 10 with width 80 ends at 89.
  x2 = spec_.x + spec_.width - 1, y2 = spec_.y + spec_.height - 1;
  return true;
}

std::string ControlHook::describe(const DrawObject&) const {
  std::string out = std::string(kindWord(spec_.kind)) + " #" + std::to_string(spec_.id) + " \"" +
                    codePageToUtf8(spec_.text) + "\" " + std::to_string(spec_.x) + "," +
                    std::to_string(spec_.y) + " " + std::to_string(spec_.width) + "x" +
                    std::to_string(spec_.height);
  if (!enabled_) out += " disabled";
  if (spec_.kind == kControlCheckBox || spec_.kind == kControlRadioButton)
    out += checked_ ? " checked" : " unchecked";
  if (spec_.kind == kControlListBox) {
    out += " items " + std::to_string(spec_.items.size()) + " selected ";
    out += selected_ < 0
               ? std::string("none")
               : "\"" + codePageToUtf8(spec_.items[static_cast<size_t>(selected_)]) + "\"";
  }
  return out;
}

// The hook keeps the state itself and passes it to the widget if there is one, so the control
// works the same without a display. setChecked and setSelected do likewise.
void ControlHook::setEnabled(bool on) {
  enabled_ = on;
  if (widget_) widget_->setEnabled(on);
}

void ControlHook::setChecked(bool on) {
  checked_ = on;
  if (widget_) widget_->setChecked(on);
}

void ControlHook::setSelected(int item) {
  selected_ = item;
  if (widget_) widget_->setSelected(item);
}

ControlHook* controlOf(const DrawObject& object) {
  // Tested before the cast, so a drawing object of another kind gives null and callers can scan
  // the whole list.
  if (object.kind < kDrawFirstControl || object.kind > kDrawLastControl) return nullptr;
  return dynamic_cast<ControlHook*>(object.hook.get());
}

ControlSpec pushButtonSpec(const ConsoleRecord& record, int row, int col, const std::string& text) {
  ControlSpec spec;
  spec.kind = kControlPushButton;
  spec.text = text;
  const int h = record.cellHeight;
  spec.x = cellX(record, col);
  // The button starts half a cell above its row and ends at the row's lower edge. With 16-pixel
  // cells, row 5 starts at 84, the button at 76, and its height of 24 takes it to 100.
  spec.y = cellY(record, limitRow(record, row)) - h / 2;
  spec.width = (textLength(text) + 2) * record.cellWidth;
  // Three times the halved cell height, rounded down: 16 gives 24, and 15 gives 15 + 7 - 1 = 21.
  spec.height = h + h / 2 - h % 2;
  return spec;
}

ControlSpec checkBoxSpec(const ConsoleRecord& record, int row, int col, const std::string& text) {
  ControlSpec spec;
  spec.kind = kControlCheckBox;
  spec.text = text;
  spec.x = cellX(record, col);
  spec.y = cellY(record, limitRow(record, row));
  spec.width = (textLength(text) + 3) * record.cellWidth;
  spec.height = record.cellHeight + 2;
  return spec;
}

std::vector<ControlSpec> radioGroupSpecs(const ConsoleRecord& record, int row, int col,
                                         const std::string& options, bool downward) {
  std::vector<ControlSpec> specs;
  int r = row, c = col;
  for (const std::string& piece : splitPieces(options)) {
    ControlSpec spec = checkBoxSpec(record, r, c, piece);
    spec.kind = kControlRadioButton;
    specs.push_back(spec);
    if (downward) {
      ++r;
      continue;
    }
    // The next button starts after the text, the 3 cells checkBoxSpec adds and a gap of 4: "Yes"
    // at column 10 puts the next one at 20. The wrap test comes after placing, so with 80 visible
    // columns a start beyond 75 moves to the next row at the first column.
    c += textLength(piece) + 3 + 4;
    if (c > record.visibleCols - 5) {
      c = col;
      ++r;
    }
  }
  return specs;
}

bool listBoxSpec(const ConsoleRecord& record, int row, int col,
                 const std::vector<std::string>& texts, ControlSpec& spec) {
  std::vector<std::string> pieces;
  for (const std::string& text : texts)
    for (std::string& piece : splitPieces(text)) pieces.push_back(std::move(piece));
  // A title and at least one item are needed; otherwise spec is left as it was.
  if (pieces.size() < 2) return false;
  spec = ControlSpec{};
  spec.kind = kControlListBox;
  spec.text = pieces.front();
  spec.items.assign(pieces.begin() + 1, pieces.end());
  // Items are sorted by byte value after the title has been taken off, so a selected index refers
  // to the sorted order and not to the order given.
  std::sort(spec.items.begin(), spec.items.end());
  int longest = 0;
  for (const std::string& item : spec.items) longest = std::max(longest, textLength(item));
  spec.x = cellX(record, col);
  spec.y = cellY(record, limitRow(record, row));
  // For "Pick;red;green" the longest item needs 5 + 3 cells and the title 4 + 2, so the box is 8
  // cells wide.
  spec.width = std::max(longest + 3, textLength(spec.text) + 2) * record.cellWidth;
  spec.height = 11 * record.cellHeight;
  return true;
}

DrawObject& addPushButton(ConsoleRecord& record, int row, int col, const std::string& text) {
  ControlSpec spec = pushButtonSpec(record, row, col, text);
  spec.id = record.nextObjectId;
  return addBoundControl(record, spec, nullptr);
}

DrawObject& addPictureButton(ConsoleRecord& record, int row, int col, const std::string& text,
                             const uint8_t* block, uint32_t ink, uint32_t paper) {
  ControlSpec spec;
  spec.kind = kControlPushButton;
  spec.text = text;
  spec.id = record.nextObjectId;
  const PictureHeader h = readPictureHeader(block);
  spec.x = cellX(record, col);
  spec.y = cellY(record, limitRow(record, row));
  spec.width = h.width + 2;
  spec.height = h.height + 2;
  // The block is copied by the size in its own header, so it must hold that many bytes; the
  // caller's memory is not referred to afterwards.
  spec.picture.assign(block, block + h.size);
  spec.ink = ink;
  spec.paper = paper;
  return addBoundControl(record, spec, nullptr);
}

// The text must match exactly, and of several buttons with the same text the first added is found.
// The pointer goes into the object vector and is valid only until objects are added or removed.
DrawObject* findPushButton(ConsoleRecord& record, const std::string& text) {
  for (DrawObject& object : record.objects) {
    const ControlHook* hook = controlOf(object);
    if (hook && hook->spec().kind == kControlPushButton && hook->spec().text == text)
      return &object;
  }
  return nullptr;
}

DrawObject* findPushButtonById(ConsoleRecord& record, int id) {
  for (DrawObject& object : record.objects) {
    const ControlHook* hook = controlOf(object);
    if (hook && hook->spec().kind == kControlPushButton && hook->spec().id == id) return &object;
  }
  return nullptr;
}

bool enablePushButton(ConsoleRecord& record, const std::string& text, bool enable) {
  DrawObject* button = findPushButton(record, text);
  if (!button) return false;
  controlOf(*button)->setEnabled(enable);
  return true;
}

bool removePushButton(ConsoleRecord& record, const std::string& text) {
  DrawObject* button = findPushButton(record, text);
  if (!button) return false;
  // The hook is told before the erase, which destroys the object and its share of the hook.
  button->hook->released(*button);
  record.objects.erase(record.objects.begin() + (button - record.objects.data()));
  // The counter restarts only with an empty list, since buttons still there keep identifiers taken
  // from it.
  if (record.objects.empty()) record.nextObjectId = 0;
  return true;
}

DrawObject& addBoundControl(ConsoleRecord& record, const ControlSpec& spec,
                            std::shared_ptr<ControlBinding> binding) {
  auto hook = std::make_shared<ControlHook>(spec);
  hook->bind(std::move(binding));
  hook->attachWidget(makeControlWidget(record, spec));
  DrawObject object;
  object.kind = spec.kind;
  object.x1 = spec.x, object.y1 = spec.y;
  // These inclusive corners match what ControlHook::bounds reports.
  object.x2 = spec.x + spec.width - 1, object.y2 = spec.y + spec.height - 1;
  object.hook = std::move(hook);
  return addObject(record, std::move(object));
}

void addRadioGroup(ConsoleRecord& record, int get, std::vector<ControlSpec> specs,
                   std::shared_ptr<ControlBinding> binding, size_t checked) {
  for (size_t i = 0; i < specs.size(); ++i) {
    // For GET 3 the identifiers are 1203, 20301, 20302 and so on. The first button is numbered
    // like any other bound control.
    specs[i].id = i == 0 ? boundControlId(get) : radioButtonId(get, static_cast<int>(i));
    DrawObject& added = addBoundControl(record, specs[i], i == 0 ? binding : nullptr);
    ControlHook* hook = controlOf(added);
    if (i == 0) hook->setGroupCount(static_cast<int>(specs.size()));
    // If checked is not below the number of buttons, the group starts with none checked.
    hook->setChecked(i == checked);
  }
}

// Applies a user's choice to the hook and then to the bound variable. The result is false if no
// bound control has the identifier, which includes push buttons, as findBound skips them.
bool controlCommand(ConsoleRecord& record, int id, int item) {
  size_t index = 0;
  ControlHook* hook = findBound(record, id, index);
  if (!hook) return false;
  switch (hook->spec().kind) {
    case kControlCheckBox:
      hook->setChecked(!hook->checked());
      if (hook->binding()) hook->binding()->assignLogical(hook->checked());
      return true;
    case kControlRadioButton: {
      const size_t first = groupStart(record, index);
      const ControlHook* head = controlOf(record.objects[first]);
      // The whole group is set, so checking one button unchecks the others.
      for (size_t i = first; i < first + static_cast<size_t>(head->groupCount()); ++i)
        controlOf(record.objects[i])->setChecked(i == index);
      if (head->binding()) head->binding()->assignText(hook->spec().text);
      return true;
    }
    case kControlListBox:
      // An item out of range, such as -1, leaves the selection as it is; an earlier selection is
      // then assigned again.
      if (item >= 0 && item < static_cast<int>(hook->spec().items.size())) hook->setSelected(item);
      assignListSelection(*hook);
      return true;
    default: return false;
  }
}

bool clickBoundControl(ConsoleRecord& record, int x, int y) {
  for (const DrawObject& object : record.objects) {
    const ControlHook* hook = controlOf(object);
    // A disabled control is passed over, so a click can still reach a later control at the same
    // place.
    if (!hook || hook->spec().kind == kControlPushButton || !hook->enabled()) continue;
    const ControlSpec& spec = hook->spec();
    if (x < spec.x || x >= spec.x + spec.width || y < spec.y || y >= spec.y + spec.height) continue;
    int item = -1;
    if (spec.kind == kControlListBox) {
      // Items are counted in cell heights from the top of the box: with 16-pixel cells, a click 40
      // pixels down is item 2.
      item = (y - spec.y) / record.cellHeight;
      if (item >= static_cast<int>(spec.items.size())) return true;  // below the items
    }
    return controlCommand(record, spec.id, item);
  }
  return false;
}

void releaseBoundControls(ConsoleRecord& record) {
  std::vector<DrawObject> kept;
  // Values are assigned in a pass of their own, while the list is still complete:
  // assignCheckedRadio reads the other buttons of a group by position, and the next loop releases
  // and moves objects. Check boxes need no step here because controlCommand assigns them at each
  // change.
  for (size_t i = 0; i < record.objects.size(); ++i) {
    const ControlHook* hook = controlOf(record.objects[i]);
    if (hook && hook->groupCount() > 0) assignCheckedRadio(record, i);
    if (hook && hook->spec().kind == kControlListBox) assignListSelection(*hook);
  }
  for (DrawObject& object : record.objects) {
    const ControlHook* hook = controlOf(object);
    if (hook && hook->spec().kind != kControlPushButton) {
      object.hook->released(object);
      continue;
    }
    // Push buttons and other drawing objects are kept in their order, which is also the order of
    // replay.
    kept.push_back(std::move(object));
  }
  record.objects = std::move(kept);
  if (record.objects.empty()) record.nextObjectId = 0;
}

}  // namespace quorix
