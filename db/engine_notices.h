// Calls the engine makes into other subsystems: the DDE server is told
// about record changes, and the interpreter drops its cached references to
// the fields of an area that closes. Both are optional hooks so that the
// engine runs alone in tests and tools.
#pragma once

namespace quorix {

enum RecordEvent {
  kEventRecordAdding = 1,
  kEventRecordChanged = 2,
  kEventRecordUnchanged = 4,
};

using RecordNotice = void (*)(int area, int event);
using AreaNotice = void (*)(int area);

void setRecordNotice(RecordNotice notice);
// Called when an area's field entries are about to go away (close, and
// SELECT leaving the area).
void setFieldsDroppedNotice(AreaNotice notice);

void notifyRecord(int area, int event);
void notifyFieldsDropped(int area);

}  // namespace quorix
