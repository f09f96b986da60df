// The statements loops are made of, decoded once when a program is
// attached: a number computed from variables and constants with + - * and
// stored into a variable, a conditional jump on such a value or a
// comparison of two (IF, DO WHILE, FOR), and a plain jump. The statement
// area itself stays as it is, so listings, branch targets and error lines
// are those of the items; the decoded form is only a cache beside it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorix {

struct ProgramImage;
struct SymbolRecord;

enum class TermKind : uint8_t {
  Variable,
  Integer,
  Numeric,
  Add,
  Subtract,
  Multiply,
  Compare,
  // .AND. and .OR. of two Logical values, .NOT. of one (conditions only).
  And,
  Or,
  Not,
  Target
};

// One item of the statement: a push or an operator, in the items' order.
// A Variable that holds an array takes its subscripts from below it, as
// item 1 does; Target is the store's OP_SLOTREF, which the subscripts of
// an element precede.
struct Term {
  TermKind kind;
  uint8_t relation;  // Compare: greater, less, >=, <=, equal, not equal
  int16_t operand;   // Variable, Target: slot; Integer: the value
  union {
    double number;               // Numeric: the constant from the pool
    const SymbolRecord* symbol;  // Variable, Target: the slot's record in the image
  };
};

// StepBy is the Store `v = v + k` or `v = v - k` of an Integer constant;
// AddProduct the Store `v = v + a * k` or `v = v - a * k` of a variable a
// and a constant k; AddElement the Store `v = v + a[i]`, `v = v - a[i, j]`
// of an element subscripted by variables;
// StoreValue the Store of one to three operands (variables, constants)
// with + - * between them, into a variable or an element subscripted by
// variables or constants;
// CompareAndBranch the Branch on a variable compared with a constant;
// Module the statement that names the running routine, at each call;
// Handler a statement opcode after pushes of slots and constants
// (PARAMETERS, PRIVATE, RETURN), whose handler is called directly.
enum class StatementShape : uint8_t {
  Store,
  Branch,
  Jump,
  StepBy,
  // A StepBy followed by a Jump to a decoded statement (NEXT), run as one.
  StepByAndJump,
  AddProduct,
  AddElement,
  StoreValue,
  CompareAndBranch,
  Module,
  Handler,
  // A statement that declined too often; a run that reaches it stops there.
  Retired
};

constexpr int kTranslatedTermsMax = 12;
// The first StoreValue form of `a op (b op c)`; those below are `a`,
// `a op b` and `a op b op c` with none, one or two subscripts.
constexpr uint8_t kNestedValueForms = 9;
// A statement whose items decline this often (a variable of another type,
// an array, a full stack) runs through the item loop from then on.
constexpr uint8_t kTranslatedDeclinesMax = 16;

struct TranslatedStatement {
  StatementShape shape;
  uint8_t terms;
  uint8_t declines;
  int16_t line;                // CL_LINE
  int16_t first;               // Store: the target slot; Branch, Jump: the target word
  int16_t option1;             // Store: OP_OPTION1's word; Handler: the opcode
  uint8_t valueForm;           // StoreValue: subscripts * 3 + value terms / 2,
                               // or kNestedValueForms + subscripts for a op (b op c)
  bool valueReadsSubscript;    // StoreValue: the value's first operand is the variable
                               // that the first subscript reads (`a[i] = i + r`)
  int32_t step;                // StepBy: k, or -k for a subtraction
  const char* text;            // Module: the name in the pool
  const SymbolRecord* target;  // Store, StepBy: the target slot's record
  // Where the statement lies, where the next one starts, and where a
  // branch leads (null outside the area).
  const int16_t* self;
  const int16_t* after;
  const int16_t* to;
  // The decoded statements that follow it and that its branch leads to,
  // which a run goes on with; null where there is none, or where it must
  // stop (a Handler gets the full statement start).
  TranslatedStatement* next;
  TranslatedStatement* branch;
  Term term[kTranslatedTermsMax];
};

struct StatementTranslations {
  // The statement area and image they were made from: a dispatcher run on
  // another area, or a later image, finds none.
  const int16_t* base = nullptr;
  uint32_t generation = 0;
  std::vector<int32_t> at;  // per word of the area: index into `statements`, or -1
  std::vector<TranslatedStatement> statements;
};

// Decodes every statement of the image's area that has one of the shapes.
void translateStatements(StatementTranslations& t, const ProgramImage& image, uint32_t generation);

}  // namespace quorix
