/*
 * Registers each routine a source defines before any body is compiled, with a label that calls can
 * already refer to. The scan carries the current routine from line to line, so that the first
 * PARAMETERS after a header sets its count.
 */
#include "compiler/routine_scan.h"

#include "compiler/raised_errors.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

struct Scan {
  Routine* current = nullptr;
  bool parametersSeen = false;
};

void scanLine(Compilation& cx, const LogicalLine& line, Scan& scan) {
  Lexer lexer(line.text);
  if (lexer.next(kContextCommand) != kTokenCommand) return;
  const int code = lexer.value();
  if (code == kCmdProcedure || code == kCmdFunction) {
    // Cleared first, so a PARAMETERS after a nameless or repeated header does not change the count
    // of an earlier routine.
    scan.current = nullptr;
    if (lexer.next(kContextFunction) != kTokenIdentifier) return;
    const std::string name = canonicalName(lexer.text());
    if (cx.routines.count(name)) return;
    Routine r{name,
              code == kCmdFunction ? kKindFunction : kKindProcedure,
              0,
              line.at(0),
              cx.program.newLabel(),
              cx.file};
    scan.current = &cx.routines.emplace(name, r).first->second;
    scan.parametersSeen = false;
  } else if (code == kCmdParameters && scan.current && !scan.parametersSeen) {
    scan.parametersSeen = true;
    int count = 0;
    // Counts names separated by commas: "A, B" gives 2.
    while (lexer.next(kContextFunction) == kTokenIdentifier) {
      ++count;
      if (lexer.next(kContextFunction) != kTokenCharacter || lexer.value() != ',') break;
    }
    scan.current->parameters = count;
  }
}

}  // namespace

void collectRoutines(Compilation& cx, const SourceText& source) {
  Scan scan;
  for (const LogicalLine& line : source.statements()) {
    try {
      scanLine(cx, line, scan);
    } catch (const RaisedError&) {
      // A literal left open: the second pass reports it.
    }
  }
}

}  // namespace quorix
