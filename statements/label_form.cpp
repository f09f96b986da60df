// LABEL FORM: the records of the scope as labels, several across a row.
#include <optional>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/form_layout.h"
#include "core/instruction_set.h"
#include "statements/form_output.h"
#include "statements/form_registration.h"
#include "statements/form_values.h"
#include "statements/scope_registers.h"
#include "vm/dispatcher.h"
#include "vm/program_image.h"

namespace quorix {

namespace {

// Prints the rows of labels from the scope's first record; returns how the
// walk ended.
int printLabels(Runtime& rt, const LabelFormImage& form, FormOutput& out, WorkArea& w,
                ScopeWalk& walk) {
  int r = 0;
  while (r == 0) {
    // Every line of a row shows the same records: the walk goes back to
    // the row's first record, its NEXT count with it.
    const uint32_t noted = w.recordNumber;
    const ScopeWalk rowStart = walk;
    int inRow = form.across;
    int ended = 0;
    for (int i = 0; i < form.lines; ++i) {
      if (i > 0 && form.across > 1) {
        if (int moved = gotoRecord(w, noted)) return moved;
        walk = rowStart;
      }
      std::string text(static_cast<size_t>(form.leftMargin), ' ');
      int placed = 0;
      ended = 0;
      while (placed < inRow) {
        if (placed > 0 && (ended = nextInScope(w, walk)) != 0) break;
        text += fitted(formValueText(rt, form.lineExpressions[static_cast<size_t>(i)]), form.width);
        text += std::string(static_cast<size_t>(form.spaces), ' ');
        ++placed;
      }
      inRow = placed;
      out.text(text);
      out.newline();
      if (ended != 0 && ended != kErrEndOfFile) return ended;
    }
    for (int k = 0; k < form.blankLines; ++k) out.newline();
    r = ended != 0 ? ended : nextInScope(w, walk);
  }
  return r;
}

// Option word 1: core/form_layout.h; the form's name in text register 2,
// the TO FILE name in the file name register.
int opLabelForm(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const int options = rt.regs.option1;
  const std::string name = rt.regs.text2;
  const std::string fileName = rt.regs.fileName;
  const FormImage* form = findForm(rt.program->forms, name, kFormKindLabel);
  if (!form) raiseErrorWithText(name, kErrNotFoundOrRenameFailed);
  ScopeWalk walk = scopeFromRegisters(rt);
  // A file is emptied even when no record is in scope.
  std::optional<FormOutput> out;
  if (options & kFormToFile) out.emplace(rt, options, fileName);
  int r = firstInScope(w, walk);
  if (r == 0) {
    if (!out) out.emplace(rt, options, fileName);
    r = printLabels(rt, form->label, *out, w, walk);
  }
  if (r != kErrEndOfFile) raiseOnError(w, r);
  return 0;
}

}  // namespace

void registerLabelForm() { setStatementHandler(kStmtLabelForm, opLabelForm); }

}  // namespace quorix
