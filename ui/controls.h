// The controls of a console window: push buttons and the check boxes,
// radio groups and list boxes that GETs bind. Each is a drawing object of
// its window (kinds 3 to 6) whose hook keeps the control's state and, on
// a display, its widget. Record level, so that batch mode keeps the same
// controls without widgets.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/console_record.h"
#include "ui/control_widget.h"

namespace quorix {

// What a bound control assigns its variable through; the GET side
// supplies it.
class ControlBinding {
 public:
  virtual ~ControlBinding() = default;
  virtual void assignLogical(bool value) = 0;
  virtual void assignText(const std::string& value) = 0;
};

class ControlHook : public DrawObjectHook {
 public:
  explicit ControlHook(const ControlSpec& spec) : spec_(spec) {}
  void repaint(const ConsoleRecord&, const DrawObject&) override {}
  bool bounds(const ConsoleRecord& record, const DrawObject& object, int& x1, int& y1, int& x2,
              int& y2) const override;
  void released(const DrawObject&) override { widget_.reset(); }
  std::string describe(const DrawObject& object) const override;

  const ControlSpec& spec() const { return spec_; }
  bool enabled() const { return enabled_; }
  bool checked() const { return checked_; }
  int selected() const { return selected_; }
  int groupCount() const { return groupCount_; }
  const std::shared_ptr<ControlBinding>& binding() const { return binding_; }

  void setEnabled(bool on);
  void setChecked(bool on);
  void setSelected(int item);
  void setGroupCount(int count) { groupCount_ = count; }
  void bind(std::shared_ptr<ControlBinding> binding) { binding_ = std::move(binding); }
  void attachWidget(std::unique_ptr<ControlWidget> widget) { widget_ = std::move(widget); }

 private:
  ControlSpec spec_;
  bool enabled_ = true;
  bool checked_ = false;
  int selected_ = -1;
  int groupCount_ = 0;  // the first radio button of a group: its buttons
  std::shared_ptr<ControlBinding> binding_;
  std::unique_ptr<ControlWidget> widget_;
};

// The hook of a control object, or none for other objects.
ControlHook* controlOf(const DrawObject& object);

// Geometry in client pixels, from the cell position (the row limited to
// the visible rows).
ControlSpec pushButtonSpec(const ConsoleRecord& record, int row, int col, const std::string& text);
ControlSpec checkBoxSpec(const ConsoleRecord& record, int row, int col, const std::string& text);
// One spec per ";"-separated piece; `downward`: one row per button, else
// across, 4 columns apart, wrapping past the visible columns less 5.
std::vector<ControlSpec> radioGroupSpecs(const ConsoleRecord& record, int row, int col,
                                         const std::string& options, bool downward);
// All ";"-separated pieces of `texts`; the first piece is the title. Fewer
// than 2 pieces: no list (false).
bool listBoxSpec(const ConsoleRecord& record, int row, int col,
                 const std::vector<std::string>& texts, ControlSpec& spec);

// A push button at (row, col) with the window's next object identifier.
DrawObject& addPushButton(ConsoleRecord& record, int row, int col, const std::string& text);
// A push button showing a checked picture block (the button its size plus
// 2 pixels, at the cell's pixel position); its name is `text`.
DrawObject& addPictureButton(ConsoleRecord& record, int row, int col, const std::string& text,
                             const uint8_t* block, uint32_t ink, uint32_t paper);
// The first push button with that text, or none.
DrawObject* findPushButton(ConsoleRecord& record, const std::string& text);
// The push button with that identifier, or none.
DrawObject* findPushButtonById(ConsoleRecord& record, int id);
// Enabling and removal act on the first button with the text; false when
// there is none.
bool enablePushButton(ConsoleRecord& record, const std::string& text, bool enable);
bool removePushButton(ConsoleRecord& record, const std::string& text);

// Adds a control object, identified by `spec.id`, with its widget; a
// push button has no binding.
DrawObject& addBoundControl(ConsoleRecord& record, const ControlSpec& spec,
                            std::shared_ptr<ControlBinding> binding);

// A radio group bound to GET number `get`: the first button takes the
// bound identifier and holds the count, the others their own range; button
// `checked` starts checked.
void addRadioGroup(ConsoleRecord& record, int get, std::vector<ControlSpec> specs,
                   std::shared_ptr<ControlBinding> binding, size_t checked);

// A command for a bound control: a check box toggles, a radio button
// becomes the checked one of its group, a list box takes `item` as its
// selection (-1 keeps the current one); the new value is assigned. False
// when no bound control has the identifier.
bool controlCommand(ConsoleRecord& record, int id, int item = -1);
// A click at client pixel (x, y) on an enabled bound control acts as its
// command would; a click on a list box chooses the item on the clicked
// row (the first item on the list's first row). False when no bound
// control is there.
bool clickBoundControl(ConsoleRecord& record, int x, int y);
// CLEAR GETS: radio groups and list boxes assign their final values, then
// every bound control is destroyed.
void releaseBoundControls(ConsoleRecord& record);

}  // namespace quorix
