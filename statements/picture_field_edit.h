// Editing a Picture field in the picture window: what GET does on key 547
// and BROWSE on Ctrl+PgDn over a Picture field.
#pragma once

namespace quorix {

struct Runtime;
struct VariableRecord;

// Shows the field's picture (view only: no "Get Image"); a picture taken
// there is stored into the field, which marks the record changed. True
// when the field got a new picture.
bool editPictureField(Runtime& rt, VariableRecord* field, bool viewOnly);

}  // namespace quorix
