// ERASE, RENAME, COPY FILE and DIR.
#pragma once

namespace quorix {

void registerFileStatements();

}  // namespace quorix
