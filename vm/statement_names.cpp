// Statement names for messages, and the handler every opcode starts with:
// a clear error naming a statement that this runtime does not run yet.
#include <string>

#include "core/errors.h"
#include "vm/dispatcher.h"

namespace quorix {
namespace {

struct Name {
  int opcode;
  const char* name;
};

constexpr Name kNames[] = {
    {69, "?"}, {70, "STORE"}, {71, "@"}, {72, "AVERAGE"}, {73, "RELEASE ALL"},
    {74, "SAY"}, {75, "GET"}, {76, "TYPE"}, {77, "READ"}, {78, "RETURN"},
    {79, "GO TOP"}, {80, "SEEK"}, {81, "BEEP"}, {82, "CLEAR"}, {83, "LIST"},
    {84, "CLEAR"}, {85, "CALCULATE"}, {86, "CLEAR to end of row"}, {87, "CLEAR rectangle"},
    {88, "frame"}, {89, "PACK"}, {90, "APPEND"}, {91, "evaluate"}, {92, "CLEAR"},
    {93, "CONTINUE"}, {94, "DEC"}, {95, "INC"}, {96, "COPY STRUCTURE"}, {97, "CREATE FROM"},
    {98, "LOCATE"}, {99, "REPLACE"}, {100, "RESTORE FROM"}, {102, "SAVE TO"},
    {104, "STD"}, {105, "SET FILTER"}, {106, "REPORT FORM"}, {107, "SET RELATION"},
    {108, "template merge"}, {109, "SET DELIMITERS"}, {110, "SKIP"}, {111, "SORT"},
    {112, "SUM"}, {113, "USE"}, {115, "RENAME"}, {116, "ZAP"}, {117, "DO"},
    {118, "RELEASE"}, {119, "COPY STRUCTURE EXTENDED"}, {120, "SELECT"}, {121, "PUBLIC"},
    {122, "PRIVATE"}, {123, "PARAMETERS"}, {124, "COPY TO (text)"}, {125, "APPEND FROM"},
    {126, "COPY FILE"}, {127, "copy fields"}, {128, "LIST STRUCTURE"},
    {129, "DELETE/RECALL"}, {130, "ERASE"}, {131, "UPDATE"}, {132, "JOIN"},
    {133, "DEFINE MENU ITEM"}, {134, "new line"}, {135, "APPEND FROM (text)"},
    {137, "QUIT"}, {138, "CLEAR GETS"}, {139, "ACCEPT/WAIT"}, {140, "INPUT"},
    {141, "SET PATH"}, {142, "EJECT"}, {143, "INDEX ON"}, {144, "menu values"},
    {145, "COPY TO"}, {146, "SET DIRECTORY"}, {147, "SET"}, {148, "DIR"}, {149, "QUIT"},
    {150, "COUNT"}, {151, "drop appended record"}, {152, "SET INDEX"}, {153, "SET ALTERNATE"},
    {154, "menu bar"}, {155, "USE"}, {156, "SET RELATION"}, {158, "GO"},
    {159, "CLOSE DATABASES"}, {160, "CLOSE INDEX"}, {161, "REINDEX"}, {162, "INSERT"},
    {163, "COMMIT"}, {164, "CLEAR ALL"}, {165, "ON"}, {166, "error return"},
    {167, "TOTAL"}, {168, "RUN"}, {169, "menu"}, {170, "DECLARE"}, {171, "SET ORDER"},
    {172, "LABEL FORM"}, {173, "EDIT"}, {174, "RETRY"}, {176, "BROWSE"},
    {177, "LIST MEMORY"}, {178, "font"}, {179, "DEFINE WINDOW"}, {180, "ACTIVATE WINDOW"},
    {181, "RELEASE WINDOW"}, {182, "index condition"}, {183, "chart"}, {184, "push button"},
    {185, "line"}, {186, "PLAY"}, {187, "picture store"}, {188, "DO program"},
    {189, "INSERT BLANK"}, {190, "CLEAR to end"}, {191, "CD"}, {192, "no-op trap"},
    {193, "DDE"}, {194, "DDE"}, {195, "DDE"}, {196, "DDE"}, {197, "DDE"},
    {199, "position request"},
};

}  // namespace

const char* statementName(int opcode) {
  for (const Name& n : kNames)
    if (n.opcode == opcode) return n.name;
  return "statement";
}

[[noreturn]] void statementNotAvailable(int opcode) {
  raiseErrorWithText(std::string("Statement ") + statementName(opcode) + " (opcode " +
                         std::to_string(opcode) + ") is not available in this runtime",
                     145);
}

}  // namespace quorix
