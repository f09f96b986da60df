/*
 * Shows a field's picture in a window and stores the one taken there. The bytes come from the
 * field itself or through the runtime's loader, and are checked before the window gets them.
 */
#include "statements/picture_field_edit.h"

#include <cstdint>
#include <vector>

#include "core/picture_required.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "statements/statement_context.h"
#include "ui/console_colors.h"
#include "ui/picture_window.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/variable_values.h"
#include "vm/variables.h"

namespace quorix {
namespace {

// The field's picture, read from the memo file when it is not held yet;
// none for an empty field.
const uint8_t* heldPicture(Runtime& rt, VariableRecord* field) {
  // A memory variable returns here even with a null picture, so the loader is not asked for it.
  if (field->picture || field->area == kMemoryVarArea)
    return static_cast<const uint8_t*>(field->picture);
  int error = 0;
  return rt.valueLoaders.pictureData ? rt.valueLoaders.pictureData(rt, field, &error) : nullptr;
}

}  // namespace

bool editPictureField(Runtime& rt, VariableRecord* field, bool viewOnly) {
  // A field of another type opens the window without a picture.
  const uint8_t* picture = field->type == kTypePicture ? heldPicture(rt, field) : nullptr;
  if (picture) requireSoundPicture(picture);
  const auto say = static_cast<uint8_t>(colorSlots().colorSay);
  std::vector<uint8_t> taken =
      showPictureWindow(picture, viewOnly, statementContext(rt).on.pictureSource,
                        foregroundRgb(say), backgroundRgb(say));
  // An empty result means nothing was taken, and the field stays untouched.
  if (taken.empty()) return false;
  StackEntry value{};
  value.type = kTypePicture;
  // The value only points into taken, which must therefore outlive the assignValue call.
  value.picture = taken.data();
  assignValue(rt, field, value, 0);
  return true;
}

}  // namespace quorix
