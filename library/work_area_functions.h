// The work-area functions: RECNO, RECCOUNT, EOF, BOF, DELETED, FOUND,
// FCOUNT, RECSIZE, LUPDATE, SELECTED, USED, FIELDNAME, DBF and the real
// locks FLOCK, LOCK/RLOCK.
#pragma once

namespace quorix {

struct Runtime;

void registerWorkAreaFunctions();

// The area an expression runs in: the statement's clause area, which is
// also the filter's or relation's own area while those are evaluated.
int expressionArea(const Runtime& rt);

}  // namespace quorix
