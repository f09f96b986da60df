/*
 * Holds one replaceable factory function and makes widgets through it; until a factory is set,
 * callers get null and must work without a widget.
 */
#include "ui/control_widget.h"

namespace quorix {
namespace {

ControlWidgetFactory& factory() {
  static ControlWidgetFactory installed = nullptr;
  return installed;
}

}  // namespace

void setControlWidgetFactory(ControlWidgetFactory f) { factory() = f; }

std::unique_ptr<ControlWidget> makeControlWidget(const ConsoleRecord& record,
                                                 const ControlSpec& spec) {
  if (!factory()) return nullptr;
  return factory()(record, spec);
}

}  // namespace quorix
