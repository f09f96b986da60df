// The statement rules of pictures and charts: LOAD PICTURE, BARGRAPH,
// PIECHART, SCATTERPLOT and GRAPHIC, words rather than keywords of the
// command table. SET GRAPHAREA and SET IMAGESOURCE are SET words.
#pragma once
#include <string>

#include "compiler/compilation.h"
#include "compiler/statement_rules.h"

namespace quorix {

// The rule of a statement word above; null for other words.
StatementRule graphicsWordStatementRule(const std::string& word);

}  // namespace quorix
