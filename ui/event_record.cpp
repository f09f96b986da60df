/*
 * Holds the one event record of the run, made on first use.
 */
#include "ui/event_record.h"

namespace quorix {

EventRecord& eventRecord() {
  static EventRecord record;
  return record;
}

}  // namespace quorix
