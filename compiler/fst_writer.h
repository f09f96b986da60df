// Writes ".FST" program files: header, statement area, constant pool,
// symbol table and procedure table. The source compiler and the listing
// assembler both build programs through it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

constexpr uint16_t kKindLinkable = 0xFC18;  // -1000

struct FstSymbol {
  std::string name;   // upper case, at most 10 characters
  int16_t area = 11;  // 0..9 field, 11 memory variable, -1 at run time
  uint8_t flags = 0;
  uint16_t extra = 0;
  std::string alias;  // empty for none
};

// A report or label form record (core/form_layout.h), kept in the pool.
struct FstForm {
  std::string name;  // upper case
  uint16_t kind = 0;
  uint16_t at = 0;  // pool offset of the record
  uint16_t length = 0;
};

struct FstProcedure {
  std::string name;  // upper case
  uint16_t entry = 0;
  uint16_t kind = 0;
};

class FstWriter {
 public:
  FstWriter();

  // Pool offsets of constants; equal constants share one entry.
  uint16_t addString(const std::string& text);
  uint16_t addDouble(double value);

  int addSymbol(const FstSymbol& symbol);  // returns the slot
  int findSymbol(const std::string& name, int16_t area, const std::string& alias) const;
  void addProcedure(const FstProcedure& procedure);
  // Places a form record in the pool and names it in the form table; false
  // when the pool would outgrow its 16-bit offsets.
  bool addForm(const std::string& name, uint16_t kind, const std::vector<uint8_t>& record);
  const std::vector<FstForm>& forms() const { return forms_; }

  std::vector<int16_t>& code() { return code_; }
  std::vector<FstSymbol>& symbols() { return symbols_; }
  std::vector<FstProcedure>& procedures() { return procedures_; }
  size_t poolSize() const { return pool_.size(); }

  uint16_t kind = kKindLinkable;
  uint16_t field30 = 0;

  // The file image. Fails (returns false) when an area outgrows the format.
  bool build(std::vector<uint8_t>& out, std::string* why = nullptr) const;

 private:
  std::vector<uint8_t> pool_;
  std::vector<int16_t> code_;
  std::vector<FstSymbol> symbols_;
  std::vector<FstProcedure> procedures_;
  std::vector<FstForm> forms_;
};

}  // namespace quorix
