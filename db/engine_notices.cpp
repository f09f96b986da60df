#include "db/engine_notices.h"

#include "db/database_settings.h"

namespace quorix {

DatabaseSettings gDbSettings;

namespace {
RecordNotice gRecordNotice = nullptr;
AreaNotice gFieldsDropped = nullptr;
}  // namespace

void setRecordNotice(RecordNotice notice) { gRecordNotice = notice; }
void setFieldsDroppedNotice(AreaNotice notice) { gFieldsDropped = notice; }

void notifyRecord(int area, int event) {
  if (gRecordNotice) gRecordNotice(area, event);
}

void notifyFieldsDropped(int area) {
  if (gFieldsDropped) gFieldsDropped(area);
}

}  // namespace quorix
