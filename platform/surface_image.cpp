/*
 * Copies one window's surface or grabs the virtual screen's widget, giving a null image when there
 * is none.
 */
#include "platform/surface_image.h"

#include <QCoreApplication>

#include "platform/screen_widgets.h"

namespace quorix::platform {

QImage windowSurfaceImage(WindowId window) {
  PlatformWindow* found = findWindow(window);
  return found ? found->surface.copy() : QImage();
}

QImage grabScreen() {
  if (!virtualScreen()) return QImage();
  // Lets pending paints through first, while user input stays queued.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return virtualScreen()->grab().toImage();
}

}  // namespace quorix::platform
