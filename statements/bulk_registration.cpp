#include "statements/bulk_registration.h"

#include "statements/statement_support.h"

namespace quorix {

void registerBulkStatements() {
  registerBulkStatistics();
  registerLocateStatements();
  registerListRecords();
  registerJoinStatement();
  registerUpdateStatement();
}

}  // namespace quorix
