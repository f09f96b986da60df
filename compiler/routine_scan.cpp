#include "compiler/routine_scan.h"

#include "expr/keyword_codes.h"

namespace quorix {

void collectRoutines(Compilation& cx, const SourceText& source) {
  Routine* current = nullptr;
  bool parametersSeen = false;
  for (const LogicalLine& line : source.statements()) {
    Lexer lexer(line.text);
    if (lexer.next(kContextCommand) != kTokenCommand) continue;
    const int code = lexer.value();
    if (code == kCmdProcedure || code == kCmdFunction) {
      current = nullptr;
      if (lexer.next(kContextFunction) != kTokenIdentifier) continue;
      const std::string name = canonicalName(lexer.text());
      if (cx.routines.count(name)) continue;
      Routine r{name, code == kCmdFunction ? kKindFunction : kKindProcedure, 0,
                line.at(0), cx.program.newLabel()};
      current = &cx.routines.emplace(name, r).first->second;
      parametersSeen = false;
    } else if (code == kCmdParameters && current && !parametersSeen) {
      parametersSeen = true;
      int count = 0;
      while (lexer.next(kContextFunction) == kTokenIdentifier) {
        ++count;
        if (lexer.next(kContextFunction) != kTokenCharacter || lexer.value() != ',') break;
      }
      current->parameters = count;
    }
  }
}

}  // namespace quorix
