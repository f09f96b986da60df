/*
 * Makes the Qt widget for each control and turns the user's presses and choices into commands on
 * the message queue. installGuiControls registers makeWidget as the factory, and the ControlWidget
 * it returns is the handle through which state is set on the widget. The control records hold the
 * true state: a user's action travels to them as a command, and changes made by the program are
 * applied with the widget's signals blocked so that they do not come back as commands.
 */
#include "ui/gui_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/messages.h"
#include "platform/picture_image.h"
#include "platform/screen_widgets.h"
#include "ui/code_page.h"
#include "ui/console_windows.h"
#include "ui/control_widget.h"

namespace quorix {
namespace {

QString qtext(const std::string& text) { return QString::fromStdString(codePageToUtf8(text)); }

// A press or choice becomes the command the event loop reads, from the
// control's window and with the control as its source.
// A list box's choice travels in the high word as its row from 1.
void postCommand(platform::WindowId window, int id, int item = 0) {
  // The id takes the low word and the item the high word: id 5 with row 3 is 0x30005. Both are
  // masked so that neither spills into the other.
  platform::postMessage(window, platform::kMsgCommand,
                        static_cast<uintptr_t>((id & 0xFFFF) | ((item & 0xFFFF) << 16)),
                        kControlWidgetSource);
}

// Serves push buttons, check boxes and radio buttons alike. It deletes the button when the handle
// goes; if the parent surface has deleted it already, the QPointer is null and the delete does
// nothing.
class ButtonWidget : public ControlWidget {
 public:
  explicit ButtonWidget(QAbstractButton* button) : button_(button) {}
  ~ButtonWidget() override { delete button_; }
  void setEnabled(bool enabled) override {
    if (button_) button_->setEnabled(enabled);
  }
  void setChecked(bool checked) override {
    // The records keep a radio group exclusive; a programmatic check
    // makes no command.
    if (!button_) return;
    QSignalBlocker blocker(button_.data());
    if (button_) button_->setChecked(checked);
  }
  void setSelected(int) override {}

 private:
  // The surface may go first, taking its children with it.
  QPointer<QAbstractButton> button_;
};

// Owns its list on the same terms as ButtonWidget: the QPointer turns null if the surface goes
// first, and each call checks it.
class ListWidget : public ControlWidget {
 public:
  explicit ListWidget(QListWidget* list) : list_(list) {}
  ~ListWidget() override { delete list_; }
  void setEnabled(bool enabled) override {
    if (list_) list_->setEnabled(enabled);
  }
  void setChecked(bool) override {}
  void setSelected(int item) override {
    if (!list_) return;
    // Without the blocker setCurrentRow would emit currentRowChanged, and the program's own
    // selection would be posted as a user's choice. The item is a row from 0; -1 leaves no row
    // current.
    QSignalBlocker blocker(list_.data());
    if (list_) list_->setCurrentRow(item);
  }

 private:
  QPointer<QListWidget> list_;
};

QAbstractButton* makeButton(QWidget* parent, const ControlSpec& spec) {
  switch (spec.kind) {
    case kControlCheckBox: return new QCheckBox(qtext(spec.text), parent);
    case kControlRadioButton: {
      auto* radio = new QRadioButton(qtext(spec.text), parent);
      // Qt would otherwise uncheck every other radio button with the same parent, and all of a
      // window's controls share one parent, so separate groups would clear each other.
      radio->setAutoExclusive(false);  // groups are the records' business
      return radio;
    }
    default: {
      // A button with a picture shows no text.
      auto* button = new QPushButton(spec.picture.empty() ? qtext(spec.text) : QString(), parent);
      if (!spec.picture.empty()) {
        const QImage image = platform::pictureImage(spec.picture.data(), spec.ink, spec.paper);
        button->setIcon(QIcon(QPixmap::fromImage(image)));
        // Without this Qt would fit the picture to the style's default icon size.
        button->setIconSize(image.size());
        button->setFlat(true);
      }
      button->setDefault(true);
      button->setFocusPolicy(Qt::NoFocus);  // keys stay with the window
      return button;
    }
  }
}

std::unique_ptr<ControlWidget> makeWidget(const ConsoleRecord& record, const ControlSpec& spec) {
  const platform::WindowId window = windowOfConsole(record);
  platform::PlatformWindow* found = platform::findWindow(window);
  // A window without a frame has no surface to hold a widget, so the control gets none.
  if (!found || !found->frame) return nullptr;
  QWidget* parent = found->frame->client();
  const int id = spec.id;
  if (spec.kind == kControlListBox) {
    auto* list = new QListWidget(parent);
    for (const std::string& item : spec.items) list->addItem(qtext(item));
    list->setSortingEnabled(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setToolTip(qtext(spec.text));
    list->setGeometry(spec.x, spec.y, spec.width, spec.height);
    list->show();
    // Qt counts rows from 0 and the command from 1: the first row sends 1, and no current row (-1)
    // sends 0. The window and id are captured by value, so the handler does not depend on the
    // record or the spec, which may be gone by then.
    QObject::connect(list, &QListWidget::currentRowChanged,
                     [window, id](int row) { postCommand(window, id, row + 1); });
    return std::make_unique<ListWidget>(list);
  }
  QAbstractButton* button = makeButton(parent, spec);
  button->setGeometry(spec.x, spec.y, spec.width, spec.height);
  button->show();
  QObject::connect(button, &QAbstractButton::clicked, [window, id, button](bool) {
    // The records toggle and check; the widget follows them.
    if (auto* check = qobject_cast<QCheckBox*>(button)) {
      QSignalBlocker blocker(check);
      // Qt has already toggled the box when clicked arrives, so this puts it back. An empty box
      // that is clicked stays empty until setChecked(true) comes through its handle; without this
      // the box could show a state the records do not have.
      check->setChecked(!check->isChecked());
    }
    postCommand(window, id);
  });
  return std::make_unique<ButtonWidget>(button);
}

}  // namespace

// startWindows calls this once the window system is up.
void installGuiControls() { setControlWidgetFactory(makeWidget); }

}  // namespace quorix
