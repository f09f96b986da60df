// ACCEPT, INPUT and WAIT: reading a line or a key without a READ.
#pragma once

namespace quorix {

void registerInputStatements();

}  // namespace quorix
