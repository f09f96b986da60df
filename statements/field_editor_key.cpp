#include "statements/field_editor_key.h"

#include "core/errors.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "db/work_area.h"
#include "statements/memo_field_edit.h"
#include "statements/picture_field_edit.h"
#include "ui/key_codes.h"
#include "vm/runtime.h"

namespace quorix {

bool openFieldEditorForKey(Runtime& rt, VariableRecord& variable, int key, bool& changed) {
  if (key != kKeyPgDn + kKeyCtrlCursorOffset) return false;
  if (variable.type == kTypePicture) {
    // Never view only: READ stops on no field it skips. "Get Image" is
    // still offered only when a picture source is set.
    if (editPictureField(rt, &variable, false)) changed = true;
    return true;
  }
  if (variable.type != kTypeMemo) return false;
  WorkArea* w = workArea(rt.database, variable.area);
  if (!w) return false;
  bool modified = false;
  const int err = memoFieldEdit(rt, *w, variable, &modified);
  if (err) raiseErrorWithText(variable.name, err);
  changed = changed || modified;
  return true;
}

}  // namespace quorix
