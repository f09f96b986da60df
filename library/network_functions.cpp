// The functions that tell a program about the others sharing its tables:
// NETERR, and who and where it runs, USERNAME, STATION and NETNAME.
#include <pwd.h>
#include <unistd.h>

#include <climits>

#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// NETERR(): whether the last USE or APPEND BLANK was refused because
// another holder had a lock.
void fnNeterr(Runtime& rt, int) { pushLogical(rt.stack, rt.database.locking.openOrAppendLocked); }

// The argument of USERNAME and STATION says nothing; it is read and
// dropped.
void dropArgument(Runtime& rt, int count) {
  if (count >= 1) popEntry(rt.stack);
}

// USERNAME(): the login name of the user the program runs as; the empty
// text when the system knows none.
void fnUsername(Runtime& rt, int count) {
  dropArgument(rt, count);
  const char* name = nullptr;
  if (const passwd* entry = getpwuid(geteuid())) name = entry->pw_name;
  if (!name || !*name) name = getlogin();
  pushTextCopy(rt, name ? name : "");
}

// STATION(): the name of the computer; the empty text when it has none.
void fnStation(Runtime& rt, int count) {
  dropArgument(rt, count);
  char host[HOST_NAME_MAX + 1] = {};
  if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  pushTextCopy(rt, host);
}

// NETNAME(): the network name of this station. No network of the kind the
// function asks about exists here, so the text is empty.
void fnNetname(Runtime& rt, int) { pushTextCopy(rt, ""); }

}  // namespace

void registerNetworkFunctions() {
  setBuiltinByName("NETERR", fnNeterr);
  setBuiltinByName("USERNAME", fnUsername);
  setBuiltinByName("STATION", fnStation);
  setBuiltinByName("NETNAME", fnNetname);
}

}  // namespace quorix
