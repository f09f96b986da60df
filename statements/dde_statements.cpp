/*
 * Binds the DDE statements, one ON variant and the DDE functions to the client and server code.
 * Handlers take their operands off the evaluation stack and pass them on; statements return 0,
 * while functions push their result. Nothing is reachable until registerDdeStatements has filled
 * the dispatch tables.
 */
#include "statements/dde_statements.h"

#include <string>

#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "statements/dde_client.h"
#include "statements/dde_server.h"
#include "statements/dde_state.h"
#include "statements/event_routines.h"
#include "statements/statement_context.h"
#include "vm/builtin_support.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// Operands are pushed in the order written: the last one is on top.
int opConnect(Runtime& rt) {
  // For application "A" and topic "B" the stack holds A below B, so B has to come off first.
  const std::string topic = popTextArgument(rt);
  const std::string application = popTextArgument(rt);
  ddeConnect(rt, application, topic);
  return 0;
}

int opExecute(Runtime& rt) {
  ddeExecute(rt, popTextArgument(rt));
  return 0;
}

int opTerminate(Runtime& rt) {
  ddeTerminate(rt);
  return 0;
}

int opWatch(Runtime& rt) {
  ddeWatch(rt, popTextArgument(rt), rt.regs.option1);
  return 0;
}

int opUnwatch(Runtime& rt) {
  ddeUnwatch(rt);
  return 0;
}

// Without an operand popOnInteger yields 0 and pops nothing, which leaves no data procedure set.
int setDataProcedure(Runtime& rt) {
  ddeSetProcedure(rt, popOnInteger(rt));
  return 0;
}

// Tells whether the server's table exists; the client conversation plays no part.
void fnIsdde(Runtime& rt, int) { pushLogical(rt.stack, statementContext(rt).dde.server.active); }

void fnContact(Runtime& rt, int) { pushLogical(rt.stack, ddeContact(rt)); }

void fnRequest(Runtime& rt, int) {
  const std::string item = popTextArgument(rt);
  pushTextCopy(rt, ddeRequest(rt, item).c_str());
}

void fnSenddata(Runtime& rt, int) {
  // The value was pushed after the item, so swapping these two pops would send the value as the
  // item name.
  const std::string value = popTextArgument(rt);
  const std::string item = popTextArgument(rt);
  pushLogical(rt.stack, ddeSendData(rt, item, value));
}

void fnAutodata(Runtime& rt, int) {
  const std::string item = popTextArgument(rt);
  pushLogical(rt.stack, ddeAutoData(rt, item));
}

void fnStopdata(Runtime& rt, int) {
  const std::string item = popTextArgument(rt);
  pushLogical(rt.stack, ddeStopData(rt, item));
}

}  // namespace

void registerDdeStatements() {
  setStatementHandler(kStmtDdeConnect, opConnect);
  setStatementHandler(kStmtDdeExecute, opExecute);
  setStatementHandler(kStmtDdeTerminate, opTerminate);
  setStatementHandler(kStmtDdeWatch, opWatch);
  setStatementHandler(kStmtDdeUnwatch, opUnwatch);
  // Reached through opOn rather than by an opcode of its own; setOnVariant ignores numbers outside
  // 0 to 43.
  setOnVariant(kOnDdeProcedure, setDataProcedure);
  setBuiltinByName("ISDDE", fnIsdde);
  setBuiltinByName("CONTACT", fnContact);
  setBuiltinByName("REQUEST", fnRequest);
  setBuiltinByName("SENDDATA", fnSenddata);
  setBuiltinByName("AUTODATA", fnAutodata);
  setBuiltinByName("STOPDATA", fnStopdata);
}

void endDdeConversations(Runtime& rt) {
  ddeTerminate(rt);
  endDdeServer(rt);
}

}  // namespace quorix
