#include "vm/statement_translation.h"

#include <cstring>

#include "core/instruction_set.h"
#include "vm/dispatcher.h"
#include "vm/program_image.h"

namespace quorix {
namespace {

constexpr int kRelations = 6;

// Reads one statement's items from `p` to `end`; false for any other shape.
class Decoder {
 public:
  Decoder(const ProgramImage& image, const int16_t* p, const int16_t* end)
      : image_(image), p_(p), end_(end) {}

  // Pushes of variables, slots and constants, a statement opcode, the end.
  bool handler(TranslatedStatement& out) {
    if (!item(kClLine, &out.line)) return false;
    out.shape = StatementShape::Handler;
    for (;;) {
      if (p_ >= end_) return false;
      const int code = *p_;
      if (code >= kFirstOpcode && code <= kLastOpcode) {
        out.option1 = static_cast<int16_t>(code);
        ++p_;
        return next() == kEndWord;
      }
      int16_t word;
      if (code == kOpSlotRef) {
        if (!item(code, &word) || !push(out, TermKind::Target, word, 0.0)) return false;
      } else if (code == kOpVarSlot || code == kOpInt) {
        if (!item(code, &word)) return false;
        if (!push(out, code == kOpVarSlot ? TermKind::Variable : TermKind::Integer, word, 0.0))
          return false;
      } else {
        return false;
      }
    }
  }

  bool statement(TranslatedStatement& out) {
    if (!item(kClLine, &out.line)) return false;
    int16_t word;
    if (item(kOpInt, &word)) {
      out.first = word;
      if (p_ < end_ && *p_ == kOpJump) {
        out.shape = StatementShape::Jump;
        return true;
      }
      out.shape = StatementShape::Branch;
      return terms(out, true) && next() == kOpJumpFalse;
    }
    if (p_ < end_ && *p_ == kOpStr) return module(out);
    // A store: the subscripts of an element, the target, the value (which
    // may be a condition: a Logical store).
    out.shape = StatementShape::Store;
    if (!terms(out, false) || !item(kOpSlotRef, &out.first)) return false;
    if (!push(out, TermKind::Target, out.first, 0.0)) return false;
    out.target = out.term[out.terms - 1].symbol;
    return terms(out, true) && item(kOpOption1, &out.option1) && next() == kStmtStore;
  }

 private:
  // OP_STR name CL_MODULE, and nothing after it.
  bool module(TranslatedStatement& out) {
    int16_t word;
    if (!item(kOpStr, &word)) return false;
    const size_t at = static_cast<uint16_t>(word);
    // Item 7's check: the text must end inside the pool.
    if (at >= image_.pool.size() ||
        !std::memchr(image_.pool.data() + at, 0, image_.pool.size() - at))
      return false;
    out.shape = StatementShape::Module;
    out.text = image_.pool.data() + at;
    return next() == kClModule && next() == kEndWord;
  }

  int next() { return p_ < end_ ? *p_++ : kEndWord; }

  // An item with one operand word.
  bool item(int code, int16_t* operand) {
    if (end_ - p_ < 2 || *p_ != code) return false;
    *operand = p_[1];
    p_ += 2;
    return true;
  }

  // The record of a slot, which the image keeps in place while it is
  // loaded; null outside the symbol table (the items raise the error).
  const SymbolRecord* symbolOf(int16_t slot) const {
    if (slot < 0 || slot >= image_.symbolCount) return nullptr;
    return &image_.symbols[static_cast<size_t>(slot)];
  }

  bool push(TranslatedStatement& out, TermKind kind, int16_t operand, double number) {
    if (out.terms == kTranslatedTermsMax) return false;
    Term& m = out.term[out.terms++];
    m.kind = kind;
    m.relation = 0;
    m.operand = operand;
    if (kind == TermKind::Variable || kind == TermKind::Target) {
      m.symbol = symbolOf(operand);
      if (!m.symbol) return false;
    } else {
      m.number = number;
    }
    return true;
  }

  bool binary(TranslatedStatement& out, TermKind kind, int relation) {
    if (out.terms == kTranslatedTermsMax) return false;
    Term& m = out.term[out.terms++];
    m.kind = kind;
    m.relation = static_cast<uint8_t>(relation);
    m.operand = 0;
    m.number = 0.0;
    return true;
  }

  // Pushes and operators up to the first other item, which stays unread.
  bool terms(TranslatedStatement& out, bool comparisons) {
    for (;;) {
      if (p_ >= end_) return false;
      const int code = *p_;
      int16_t word;
      if (code == kOpVarSlot || code == kOpInt) {
        if (!item(code, &word)) return false;
        const TermKind kind = code == kOpVarSlot ? TermKind::Variable : TermKind::Integer;
        if (!push(out, kind, word, 0.0)) return false;
        continue;
      }
      if (code == kOpNum) {
        if (!item(code, &word)) return false;
        // The item loop takes a constant outside the pool to the handler.
        const size_t at = static_cast<uint16_t>(word);
        if (at + sizeof(double) > image_.pool.size()) return false;
        double number;
        std::memcpy(&number, image_.pool.data() + at, sizeof number);
        if (!push(out, TermKind::Numeric, 0, number)) return false;
        continue;
      }
      bool known = true;
      if (code == kOpAdd || code == kOpPlus)
        known = binary(out, TermKind::Add, 0);
      else if (code == kOpSub || code == kOpMinus)
        known = binary(out, TermKind::Subtract, 0);
      else if (code == kOpMul)
        known = binary(out, TermKind::Multiply, 0);
      else if (comparisons && code >= kOpGt && code < kOpGt + kRelations)
        known = binary(out, TermKind::Compare, code - kOpGt);
      else if (comparisons && code >= kOpNgt && code < kOpNgt + kRelations)
        known = binary(out, TermKind::Compare, code - kOpNgt);
      else if (comparisons && code == kOpAnd)
        known = binary(out, TermKind::And, 0);
      else if (comparisons && code == kOpOr)
        known = binary(out, TermKind::Or, 0);
      else if (comparisons && code == kOpNot)
        known = binary(out, TermKind::Not, 0);
      else
        return true;
      if (!known) return false;
      ++p_;
    }
  }

  const ProgramImage& image_;
  const int16_t* p_;
  const int16_t* end_;
};

bool isOperand(TermKind kind) {
  return kind == TermKind::Variable || kind == TermKind::Integer || kind == TermKind::Numeric;
}

bool isArithmetic(TermKind kind) {
  return kind == TermKind::Add || kind == TermKind::Subtract || kind == TermKind::Multiply;
}

// A Store whose subscripts (none, one or two operands) precede the target
// and whose value is `a`, `a op b`, `a op b op c` or `a op (b op c)`.
void storeValueForm(TranslatedStatement& t) {
  const Term* m = t.term;
  int target = 0;
  while (target < t.terms && m[target].kind != TermKind::Target) {
    if (m[target].kind != TermKind::Variable && m[target].kind != TermKind::Integer) return;
    ++target;
  }
  if (target > 2 || target == t.terms) return;
  const int first = target + 1, count = t.terms - first;
  if (count != 1 && count != 3 && count != 5) return;
  // `a op (b op c)` pushes its three operands before both operators.
  const Term* v = m + first;
  const bool nested = count == 5 && isOperand(v[0].kind) && isOperand(v[1].kind) &&
                      isOperand(v[2].kind) && isArithmetic(v[3].kind) && isArithmetic(v[4].kind);
  for (int i = first; i < t.terms && !nested; ++i) {
    const bool operand = i == first || (i - first) % 2 == 1;
    if (operand ? !isOperand(m[i].kind) : !isArithmetic(m[i].kind)) return;
  }
  t.shape = StatementShape::StoreValue;
  t.valueForm = static_cast<uint8_t>(nested ? kNestedValueForms + target : target * 3 + count / 2);
  // Nothing between the two reads changes the variable, so the value
  // takes the subscript's read.
  t.valueReadsSubscript = target > 0 && m[0].kind == TermKind::Variable &&
                          m[first].kind == TermKind::Variable && m[first].operand == m[0].operand;
}

// The fused forms of the commonest shapes.
void fuse(TranslatedStatement& t) {
  const Term* m = t.term;
  if (t.shape == StatementShape::Store && t.terms == 4 && m[0].kind == TermKind::Target &&
      m[1].kind == TermKind::Variable && m[1].operand == t.first &&
      m[2].kind == TermKind::Integer &&
      (m[3].kind == TermKind::Add || m[3].kind == TermKind::Subtract)) {
    t.shape = StatementShape::StepBy;
    t.step = m[3].kind == TermKind::Add ? m[2].operand : -int32_t{m[2].operand};
  } else if (t.shape == StatementShape::Store && t.terms == 6 && m[0].kind == TermKind::Target &&
             m[1].kind == TermKind::Variable && m[1].operand == t.first &&
             m[2].kind == TermKind::Variable &&
             (m[3].kind == TermKind::Integer || m[3].kind == TermKind::Numeric) &&
             m[4].kind == TermKind::Multiply &&
             (m[5].kind == TermKind::Add || m[5].kind == TermKind::Subtract)) {
    t.shape = StatementShape::AddProduct;
  } else if (t.shape == StatementShape::Store && (t.terms == 5 || t.terms == 6) &&
             m[0].kind == TermKind::Target && m[1].kind == TermKind::Variable &&
             m[1].operand == t.first && m[2].kind == TermKind::Variable &&
             m[t.terms - 2].kind == TermKind::Variable && m[3].kind == TermKind::Variable &&
             (m[t.terms - 1].kind == TermKind::Add || m[t.terms - 1].kind == TermKind::Subtract)) {
    t.shape = StatementShape::AddElement;
  } else if (t.shape == StatementShape::Store) {
    storeValueForm(t);
  } else if (t.shape == StatementShape::Branch && t.terms == 3 && m[0].kind == TermKind::Variable &&
             (m[1].kind == TermKind::Integer || m[1].kind == TermKind::Numeric) &&
             m[2].kind == TermKind::Compare) {
    t.shape = StatementShape::CompareAndBranch;
  }
}

}  // namespace

void translateStatements(StatementTranslations& t, const ProgramImage& image, uint32_t generation) {
  const int16_t* base = image.code.data();
  const size_t words = image.code.size();
  t.base = base;
  t.generation = generation;
  t.at.assign(words, -1);
  t.statements.clear();
  // Statements follow each other from the start; a malformed one ends the
  // walk, and the dispatcher reports it when it gets there.
  for (size_t at = 0; words - at >= 2;) {
    const int16_t* s = base + at;
    const size_t length = static_cast<uint16_t>(s[0]);
    if (length < 2 || length > words - at || (length == 2 && s[1] == kProgramEnd)) break;
    TranslatedStatement out{};
    bool decoded = Decoder(image, s + 1, s + length).statement(out);
    if (!decoded) {
      out = TranslatedStatement{};
      decoded = Decoder(image, s + 1, s + length).handler(out);
    }
    if (decoded) {
      fuse(out);
      out.self = s;
      out.after = s + length;
      const bool branches = out.shape == StatementShape::Jump ||
                            out.shape == StatementShape::Branch ||
                            out.shape == StatementShape::CompareAndBranch;
      if (branches && static_cast<uint16_t>(out.first) < words)
        out.to = base + static_cast<uint16_t>(out.first);
      t.at[at] = static_cast<int32_t>(t.statements.size());
      t.statements.push_back(out);
    }
    at += length;
  }
  // The links, once the records no longer move.
  const auto decodedAt = [&](const int16_t* p) -> TranslatedStatement* {
    if (!p || p >= base + words) return nullptr;
    const int32_t index = t.at[static_cast<size_t>(p - base)];
    if (index < 0) return nullptr;
    TranslatedStatement* d = &t.statements[static_cast<size_t>(index)];
    return d->shape == StatementShape::Handler ? nullptr : d;
  };
  for (TranslatedStatement& s : t.statements) {
    s.next = decodedAt(s.after);
    s.branch = decodedAt(s.to);
  }
  for (TranslatedStatement& s : t.statements)
    if (s.shape == StatementShape::StepBy && s.next && s.next->shape == StatementShape::Jump &&
        s.next->to && s.next->branch)
      s.shape = StatementShape::StepByAndJump;
}

}  // namespace quorix
