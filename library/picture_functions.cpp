// TRANSFORM(value, picture): the value as @ ... SAY PICTURE shows it.
#include <string>

#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/function_table.h"
#include "vm/picture_value.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

void fnTransform(Runtime& rt, int) {
  // The picture text lives in the stack's own storage until the next
  // temporary: copy it before the value is made text.
  const std::string picture = popTextArgument(rt);
  const std::string text = popFormattedByPicture(rt, picture.c_str());
  pushTextCopy(rt, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace

void registerPictureFunctions() { setBuiltinByName("TRANSFORM", fnTransform); }

}  // namespace quorix
