#include "statements/picture_field_edit.h"

#include "ui/console.h"

namespace quorix {

void pictureFieldEdit(Runtime&, WorkArea&, VariableRecord&) { consoleBeep(); }

}  // namespace quorix
