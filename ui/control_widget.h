// What a control's on-screen widget does for the control records. The
// window side supplies one per control; batch mode and tests have none.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorix {

struct ConsoleRecord;

enum ControlKind : int {
  kControlPushButton = 3,
  kControlRadioButton = 4,
  kControlCheckBox = 5,
  kControlListBox = 6,
};

// The source word of the commands that control widgets post.
constexpr intptr_t kControlWidgetSource = -2;

// Geometry and contents a widget is made with (client pixels of its window).
struct ControlSpec {
  int kind = kControlPushButton;
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;                // button, check box or radio text; list title
  std::vector<std::string> items;  // list box items
  // A picture button's own copy of its picture block, and the colours a
  // one-bit picture is shown in; empty for other controls.
  std::vector<uint8_t> picture;
  uint32_t ink = 0, paper = 0xFFFFFF;
};

class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  virtual void setEnabled(bool enabled) = 0;
  virtual void setChecked(bool checked) = 0;
  // -1: no item selected.
  virtual void setSelected(int item) = 0;
};

// Makes the widget of a control in `record`'s window, or none.
using ControlWidgetFactory = std::unique_ptr<ControlWidget> (*)(const ConsoleRecord& record,
                                                                const ControlSpec& spec);
void setControlWidgetFactory(ControlWidgetFactory factory);
std::unique_ptr<ControlWidget> makeControlWidget(const ConsoleRecord& record,
                                                 const ControlSpec& spec);

}  // namespace quorix
