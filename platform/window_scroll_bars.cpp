/*
 * Gives a window up to two QScrollBar children and keeps the thumb where the program set it. A
 * user's action comes in through actionTriggered, is turned into a scroll code by codeOf, and
 * leaves as a posted message with the code and a position, while the thumb is put straight back.
 * The program answers through the set functions, which look the bar up by window id and do nothing
 * where there is none.
 */
#include "platform/window_scroll_bars.h"

#include <QScrollBar>

#include "platform/screen_widgets.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

QScrollBar* barOf(WindowId window, int bar) {
  PlatformWindow* found = findWindow(window);
  if (!found || bar < 0 || bar > 1) return nullptr;
  return static_cast<QScrollBar*>(found->scrollBars[bar]);
}

// The code a slider action posts, or -1 for none.
int codeOf(int action, const QScrollBar& bar) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return kScrollLineBack;
    case QAbstractSlider::SliderSingleStepAdd: return kScrollLineOn;
    case QAbstractSlider::SliderPageStepSub: return kScrollPageBack;
    case QAbstractSlider::SliderPageStepAdd: return kScrollPageOn;
    // Dragging only moves the picture of the thumb; letting go places it.
    case QAbstractSlider::SliderMove: return bar.isSliderDown() ? -1 : kScrollThumbPosition;
    default: return -1;
  }
}

QScrollBar* makeBar(PlatformWindow& window, int bar) {
  auto* made = new QScrollBar(bar == 0 ? Qt::Horizontal : Qt::Vertical, window.frame);
  made->setFocusPolicy(Qt::NoFocus);
  made->setTracking(false);
  made->setRange(0, 0);
  made->setPageStep(1);  // a thumb of one size, whatever the range
  const WindowId id = window.id;
  const unsigned message = bar == 0 ? kWmHScroll : kWmVScroll;
  // Qt emits this after moving the slider position but before taking it over as the value, so
  // setting the position back here cancels the move. setValue does not emit it, so a thumb placed
  // by the program posts nothing back.
  QObject::connect(made, &QAbstractSlider::actionTriggered, made, [made, id, message](int action) {
    const int code = codeOf(action, *made);
    if (code < 0 || modalDepth() > 0) {
      made->setSliderPosition(made->value());
      return;
    }
    // Read before the reset below, which would lose it. A thumb let go at 30 gives code 4 and
    // wParam 0x001E0004.
    const int position = code == kScrollThumbPosition ? made->sliderPosition() : made->value();
    // The thumb stays where the program put it until the program moves it.
    made->setSliderPosition(made->value());
    postMessage(id, message, static_cast<uintptr_t>((code & 0xFFFF) | ((position & 0xFFFF) << 16)),
                0);
  });
  made->show();
  return made;
}

}  // namespace

void attachScrollBars(PlatformWindow& window) {
  if (window.style.horizontalScroll) window.scrollBars[0] = makeBar(window, 0);
  if (window.style.verticalScroll) window.scrollBars[1] = makeBar(window, 1);
  if (window.frame) window.frame->placeClient();
}

void showWindowScrollBar(WindowId window, int bar, bool shown) {
  PlatformWindow* found = findWindow(window);
  if (!found || !found->frame || bar < 0 || bar > 1 || (found->scrollBars[bar] != nullptr) == shown)
    return;
  if (shown) {
    found->scrollBars[bar] = makeBar(*found, bar);
  } else {
    // The range and position go with the bar; one shown again starts with the range 0 to 0.
    delete found->scrollBars[bar];
    found->scrollBars[bar] = nullptr;
  }
  placeWindow(window, found->outer);
}

bool windowHasScrollBar(WindowId window, int bar) { return barOf(window, bar) != nullptr; }

void setWindowScrollRange(WindowId window, int bar, int low, int high) {
  // A high below low is raised to it: 5 and 2 give the range 5 to 5.
  if (QScrollBar* found = barOf(window, bar)) found->setRange(low, std::max(low, high));
}

void setWindowScrollPosition(WindowId window, int bar, int position) {
  if (QScrollBar* found = barOf(window, bar)) found->setValue(position);
}

int windowScrollPosition(WindowId window, int bar) {
  QScrollBar* found = barOf(window, bar);
  return found ? found->value() : 0;
}

}  // namespace quorix::platform
