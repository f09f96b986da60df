// The embedded backend: database X is X.db in the data directory, opened
// only when it exists. It has no accounts; the login's names are kept and
// not checked.
#pragma once
#include <memory>
#include <string>

#include "tarnel2/sql_backend.h"

namespace quorix {

std::unique_ptr<SqlBackend> makeSqliteBackend(const std::string& dataDirectory,
                                              DbMessageSink& sink);

}  // namespace quorix
