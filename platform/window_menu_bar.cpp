/*
 * Builds a window's menu bar from a list of entries and puts it in place of the old one, after
 * which the window is placed again so that its client area fits. Entries keep their given order in
 * one list even though right-aligned ones live on a second bar, and later calls find them by that
 * position. A chosen command travels back to the program as a posted message.
 */
#include "platform/window_menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "platform/qt_fonts.h"
#include "platform/screen_widgets.h"

namespace quorix::platform {
namespace {

// Mnemonics are always underlined, as the program's users expect to see
// them, not only while Alt is held.
class UnderlinedMnemonics : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == QStyle::SH_UnderlineShortcut) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

QStyle* menuStyle() {
  // One style serves the bars and menus and is never deleted, because setStyle does not take
  // ownership.
  static QStyle* style = new UnderlinedMnemonics;
  return style;
}

// The bar with its entries in the order the program gave them; the
// right-aligned ones sit on a second bar in its right corner.
class WindowMenuBar : public QMenuBar {
 public:
  explicit WindowMenuBar(QWidget* parent) : QMenuBar(parent) { prepare(this); }

  void add(WindowId window, const MenuBarEntrySpec& spec) {
    QMenuBar* bar = this;
    if (spec.rightAligned) {
      // Made on the first right-aligned entry; as a child of this bar it is deleted with it.
      if (!corner_) {
        corner_ = new QMenuBar(this);
        prepare(corner_);
        setCornerWidget(corner_, Qt::TopRightCorner);
      }
      bar = corner_;
    }
    const QString text = QString::fromStdString(spec.text);
    QAction* action = nullptr;
    if (spec.items.empty()) {
      action = bar->addAction(text);
      connectCommand(action, window, spec.command);
    } else {
      QMenu* menu = bar->addMenu(text);
      menu->setStyle(menuStyle());
      menu->setFont(dialogQFont());
      for (const MenuItemSpec& item : spec.items) {
        if (item.separator) {
          menu->addSeparator();
          continue;
        }
        connectCommand(menu->addAction(QString::fromStdString(item.text)), window, item.command);
      }
      action = menu->menuAction();
    }
    // Records which bar holds the action, since its geometry can be asked of that bar alone.
    entries_.push_back({action, bar});
  }

  void setEnabled(int entry, int item, bool enabled) {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) return;
    QAction* action = entries_[entry].action;
    // A negative item means the entry itself, be it a command or a whole menu.
    if (item < 0) {
      action->setEnabled(enabled);
      return;
    }
    QMenu* menu = action->menu();
    // Separators are actions too, so positions here match those in the entry's item list.
    if (!menu || item >= menu->actions().size()) return;
    menu->actions().at(item)->setEnabled(enabled);
  }

  bool entryRect(int entry, WindowRect& rect) const {
    if (entry < 0 || entry >= static_cast<int>(entries_.size())) return false;
    const Entry& e = entries_[entry];
    const QRect shown = e.bar->actionGeometry(e.action);
    if (shown.isEmpty()) return false;
    // Maps from the bar that holds the entry, which for a right-aligned one is the corner bar. On
    // failure rect stays untouched.
    const QPoint at = e.bar->mapTo(virtualScreen(), shown.topLeft());
    rect = WindowRect{at.x(), at.y(), shown.width(), shown.height()};
    return true;
  }

 private:
  struct Entry {
    QAction* action;
    QMenuBar* bar;
  };

  static void prepare(QMenuBar* bar) {
    bar->setStyle(menuStyle());
    bar->setFont(dialogQFont());
    bar->setNativeMenuBar(false);
  }

  static void connectCommand(QAction* action, WindowId window, int command) {
    QObject::connect(action, &QAction::triggered, [window, command] {
      // Choices made while a modal dialog is up are dropped, not kept for later.
      if (modalDepth() > 0) return;
      // The identifier is cut to 16 bits: 70000 arrives as 4464.
      postMessage(window, kMsgCommand, static_cast<uintptr_t>(command & 0xFFFF), 0);
    });
  }

  QMenuBar* corner_ = nullptr;
  std::vector<Entry> entries_;
};

WindowMenuBar* barOf(PlatformWindow* window) {
  // Gives null for an unknown window, for one without a bar and for a bar of another type.
  return window ? dynamic_cast<WindowMenuBar*>(window->menuBar) : nullptr;
}

// The client area changes with the bar: the surface follows it.
void replaceBar(PlatformWindow& window, QWidget* bar) {
  delete window.menuBar;
  window.menuBar = bar;
  // A child added to a parent that is already visible stays hidden until it is shown.
  if (bar) bar->show();
  // The outer rectangle is unchanged; placing the window again is what refits the client area.
  placeWindow(window.id, window.outer);
  if (window.frame) window.frame->update();
}

}  // namespace

void setWindowMenuBar(WindowId window, const std::vector<MenuBarEntrySpec>& entries) {
  PlatformWindow* found = findWindow(window);
  if (!found || !found->frame) return;
  if (entries.empty()) {
    replaceBar(*found, nullptr);
    return;
  }
  auto* bar = new WindowMenuBar(found->frame);
  // The bar is filled before it replaces the old one, so the window is placed with the finished
  // bar.
  for (const MenuBarEntrySpec& entry : entries) bar->add(window, entry);
  replaceBar(*found, bar);
}

void removeWindowMenuBar(WindowId window) {
  // Without a bar nothing is placed or repainted.
  if (PlatformWindow* found = findWindow(window); found && found->menuBar)
    replaceBar(*found, nullptr);
}

bool windowHasMenuBar(WindowId window) { return barOf(findWindow(window)) != nullptr; }

void setWindowMenuEnabled(WindowId window, int entry, int item, bool enabled) {
  if (WindowMenuBar* bar = barOf(findWindow(window))) bar->setEnabled(entry, item, enabled);
}

bool menuBarEntryRect(WindowId window, int entry, WindowRect& rect) {
  WindowMenuBar* bar = barOf(findWindow(window));
  return bar && bar->entryRect(entry, rect);
}

}  // namespace quorix::platform
