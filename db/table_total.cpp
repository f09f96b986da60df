/*
 * Walks a scope once and adds one target record for each run of neighbouring records with the same
 * key text. When the text changes, totalRecords writes the finished group's sums into the target's
 * current record, then appends a new one, copies the fields and starts the sums at zero. The
 * target must stay on the group's record until that is done. Keys A, A, B, A give three records,
 * so a source not in key order repeats groups.
 */
#include "db/table_total.h"

#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/number_text.h"
#include "core/value_settings.h"
#include "core/value_type.h"
#include "db/engine_notices.h"
#include "db/field_text.h"
#include "db/progress.h"
#include "db/record_copy.h"

namespace quorix {

namespace {

// The key as text: numbers with SET DECIMALS, dates in the date format.
int keyText(WorkArea& w, const CompiledBlock& key, std::string& text) {
  BlockValue v;
  if (int err = evaluateBlock(*w.database, key, w.areaNumber, v)) return err;
  switch (v.type) {
    case kTypeNumeric:
    case kTypeInteger: {
      char out[400];
      // Numbers are compared as rounded text: with two decimals 1.001 and 1.002 both read "1.00"
      // and fall into one group.
      printFixed(out, sizeof out, v.number, 0, w.database->values.decimals);
      text = out;
      return 0;
    }
    case kTypeDate: text = dateDisplayText(*w.database, v.date); return 0;
    case kTypeLogical: text = v.logical ? "T" : "F"; return 0;
    default: text = v.text; return 0;
  }
}

struct Sum {
  int source;
  VariableRecord* target;
  double value = 0;
};

}  // namespace

int totalRecords(WorkArea& source, WorkArea& target, const CompiledBlock& key,
                 const std::vector<int>& totalled, ScopeWalk& walk) {
  std::vector<Sum> sums;
  for (int n : totalled) {
    const VariableRecord& f = source.fields[static_cast<size_t>(n)];
    if (f.type != kTypeNumeric) continue;
    // Keeps pointers into target.fields, so that list must not be resized during the walk.
    for (VariableRecord& t : target.fields)
      if (t.type == kTypeNumeric && std::strcmp(t.name, f.name) == 0) sums.push_back({n, &t});
  }
  auto writeSums = [&] {
    for (Sum& s : sums) putNumber(*s.target, s.value);
    target.changeFlags |= kRecordChanged;
  };
  ProgressTicker progress(source.recordCount);
  std::string previous;
  bool started = false;
  int r = firstInScope(source, walk);
  while (r == 0) {
    std::string text;
    if (int err = keyText(source, key, text)) return err;
    // `started` is needed because a first key of empty text would equal the initial `previous` and
    // open no group.
    if (!started || text != previous) {
      if (started) writeSums();
      if (int err = appendBlank(target)) return err;
      if (int err = copyFieldsByName(source, target)) return err;
      for (Sum& s : sums) s.value = 0;
      started = true;
      previous = std::move(text);
    }
    for (Sum& s : sums) s.value += fieldNumber(source.fields[static_cast<size_t>(s.source)]);
    progress.tick();
    r = nextInScope(source, walk);
  }
  if (r != kErrEndOfFile) return r;
  // No key change follows the last group, so its sums are written here. An empty scope appends
  // nothing.
  if (started) writeSums();
  return flushRecord(target, true);
}

}  // namespace quorix
