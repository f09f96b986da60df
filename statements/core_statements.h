#pragma once

namespace quorix {

// Installs the dispatcher's own statement handlers.
void registerInterpreterStatements();

}  // namespace quorix
