/*
 * Passes the engine's calls on to the hooks its database carries. Each hook is tested first
 * because calling an empty std::function throws: without hooks a block gives an error and a notice
 * does nothing.
 */
#include "db/engine_notices.h"

#include "core/error_numbers.h"
#include "db/database.h"

namespace quorix {

int evaluateBlock(const Database& db, const CompiledBlock& block, int area, BlockValue& out) {
  if (!db.hooks.evaluate) return kErrNotEvaluatedOrNotLogical;
  return db.hooks.evaluate(block, area, out);
}

void notifyFieldsDropped(const Database& db, int area) {
  if (db.hooks.fieldsDropped) db.hooks.fieldsDropped(area);
}

void notifyRecord(const Database& db, int area, int event) {
  if (db.hooks.recordNotice) db.hooks.recordNotice(area, event);
}

}  // namespace quorix
