// ISIZE(picture, cells, n): the height (n 0) or width of a Picture value,
// in pixels or in cells of the output window.
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/picture_block.h"
#include "core/picture_required.h"
#include "library/builtin_functions.h"
#include "ui/console_state.h"
#include "ui/painted_objects.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

void fnPictureSize(Runtime& rt, int) {
  const int which = popCountArgument(rt);
  const bool cells = popLogicalArgument(rt);
  const StackEntry value = popEntry(rt.stack);
  if (value.type != kTypePicture) raiseError(kErrNotLogicalOrInvalidArgument);
  // The null picture (an empty field, a variable given none) has no size.
  if (!value.picture) return pushInteger(rt.stack, 0);
  requireSoundPicture(value.picture);
  const PictureHeader h = readPictureHeader(value.picture);
  int height = h.height, width = h.width;
  if (cells) pictureCellSize(currentConsole(), h.width, h.height, height, width);
  pushInteger(rt.stack, static_cast<int16_t>(which == 0 ? height : width));
}

}  // namespace

void registerPictureSizeFunction() { setBuiltinByName("ISIZE", fnPictureSize); }

}  // namespace quorix
