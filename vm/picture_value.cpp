#include "vm/picture_value.h"

#include "core/picture_format.h"
#include "core/value_type.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"

namespace quorix {

std::string popFormattedByPicture(Runtime& rt, const char* picture) {
  const StackEntry top = peekEntry(rt.stack);
  PictureValue value;
  value.type = top.type;
  if (top.type == kTypeNumeric) value.number = top.numeric;
  if (top.type == kTypeInteger) value.number = top.integer;
  if (top.type == kTypeDate) value.date = top.date;
  // A function call inside a statement must not change its option word.
  const int16_t option3 = rt.regs.option3;
  value.text = valueToText(rt);
  rt.regs.option3 = option3;
  return formatPicture(rt.values, value, picture);
}

}  // namespace quorix
