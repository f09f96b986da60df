// The SET statement's pieces shared by its rules: ON/OFF switches and
// values of the setting table (opcode 147), and the setting words with
// operands of their own.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// ON or OFF after the words `after`: 1 or 0.
int onOrOff(Compilation& cx, Lexer& lexer, const char* after);
// The statement ends; setting `setting` takes `value`.
void emitSetting(Compilation& cx, Lexer& lexer, int setting, int value);
// TO expression: setting `setting` takes the expression's value.
void emitSettingExpression(Compilation& cx, Lexer& lexer, int setting, const char* after);

// After SET: the settings of setting_word_rules.cpp (the remaining words
// of the setting table, SET COLOR, SET DELIMITERS, SET FORMAT, SET
// MESSAGE, SET HELP, and the words that mean nothing here); false, with
// nothing read, for another word.
bool compileSettingWord(Compilation& cx, Lexer& lexer);
// After SET PRINTER TO: the printer target, or none to close the printer.
void compilePrinterTarget(Compilation& cx, Lexer& lexer);

}  // namespace quorix
