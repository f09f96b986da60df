/*
 * Installs the handlers of the many-record statements, the report and label forms included, by
 * running each family's registration function once.
 */
#include "statements/bulk_registration.h"

#include "statements/form_registration.h"
#include "statements/statement_support.h"

namespace quorix {

void registerBulkStatements() {
  registerBulkStatistics();
  registerLocateStatements();
  registerListRecords();
  registerJoinStatement();
  registerUpdateStatement();
  registerReportForm();
  registerLabelForm();
}

}  // namespace quorix
