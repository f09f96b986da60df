// The statement rules of pictures and charts: LOAD PICTURE, BARGRAPH,
// PIECHART, SCATTERPLOT and GRAPHIC (words, not keywords of the command
// table), and SET GRAPHAREA / SET IMAGESOURCE.
#pragma once
#include <string>

#include "compiler/compilation.h"
#include "compiler/statement_rules.h"

namespace quorix {

// The rule of a statement word above; null for other words.
StatementRule graphicsWordStatementRule(const std::string& word);
// After SET GRAPHAREA and SET IMAGESOURCE.
void compileGraphArea(Compilation& cx, Lexer& lexer);
void compilePictureSource(Compilation& cx, Lexer& lexer);

}  // namespace quorix
