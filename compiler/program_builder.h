// Lays out the compiled program: statements with their line items,
// labels and the branches that name them, constants, variable slots and
// the procedure table, all through FstWriter.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "compiler/code.h"
#include "compiler/fst_writer.h"

namespace quorix {

class ProgramBuilder {
 public:
  int newLabel();
  // The label marks the next statement emitted.
  void defineLabel(int label);
  // [N][CL_LINE line][items][-2].
  void statement(int line, const Code& items);
  void endProgram();

  uint16_t string(const std::string& text) { return writer_.addString(text); }
  uint16_t number(double value);
  // The slot of a variable reference as the source writes it: NAME, or
  // ALIAS->NAME (M-> and MEMVAR-> name memory variables). -1 when the
  // text is no variable name.
  int variableSlot(const std::string& identifier);
  void addProcedure(const std::string& name, int label, int kind);
  // Report and label forms (core/form_layout.h), by name and kind.
  bool hasForm(const std::string& name, int kind) const;
  bool addForm(const std::string& name, int kind, const std::vector<uint8_t>& record) {
    return writer_.addForm(name, static_cast<uint16_t>(kind), record);
  }

  // Resolves labels and writes the file image.
  bool finish(std::vector<uint8_t>& out, std::string& why);

 private:
  FstWriter writer_;
  std::vector<int> labels_;  // statement index of each label, -1 until defined
  std::vector<std::pair<size_t, int>> refs_;
  std::map<uint64_t, uint16_t> numbers_;
  struct Entry {
    std::string name;
    int label;
    int kind;
  };
  std::vector<Entry> procedures_;
};

constexpr size_t kNameMax = 10;

// The canonical form of a routine or variable name: upper case, cut to 10.
std::string canonicalName(const std::string& name);

}  // namespace quorix
