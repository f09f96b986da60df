// The SQL Server backend: the network library, one connection at a time.
// The server name is a configured server or HOST:PORT.
#pragma once
#include <memory>

#include "tarnel2/sql_backend.h"

namespace quorix {

std::unique_ptr<SqlBackend> makeSqlServerBackend(DbMessageSink& sink);

}  // namespace quorix
