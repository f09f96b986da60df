// Where REPORT FORM and LABEL FORM write: the console (and with TO PRINTER
// the printer too), or only the file of TO FILE, which is emptied first
// and closed at the end. The devices are as before once it goes; after TO
// PRINTER the printer is closed, as after every command that printed.
#pragma once
#include <string>

#include "statements/alternate_file.h"

namespace quorix {

struct Runtime;
struct StatementContext;

class FormOutput {
 public:
  // `options` is the statement's option word (core/form_layout.h); with
  // TO FILE a file `fileName` that cannot be made raises the error.
  FormOutput(Runtime& rt, int options, const std::string& fileName);
  ~FormOutput();
  FormOutput(const FormOutput&) = delete;
  FormOutput& operator=(const FormOutput&) = delete;

  void text(const std::string& piece);
  void newline();
  // A page eject, when the output is printed (to the printer or the file);
  // a file receives a form feed.
  void eject();
  bool printing() const { return toPrinter_ || toFile_; }

 private:
  StatementContext& sc_;
  bool toPrinter_, toFile_;
  int16_t savedPrintOn_;
  AlternateFile file_;
};

}  // namespace quorix
