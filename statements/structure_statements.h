// The record and structure statements that rewrite a table or make one
// (PACK, ZAP, INSERT BLANK, COPY STRUCTURE, CREATE FROM) and the template
// merge, each family registering its own handlers.
#pragma once

namespace quorix {

void registerInsertStatement();
void registerTemplateMerge();

}  // namespace quorix
