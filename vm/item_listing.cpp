// Readable listings of expression items, for debugging compiled text.
#include "vm/item_listing.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/unwind.h"
#include "language/function_descriptors.h"
#include "language/item_codes.h"
#include "language/listing_text.h"
#include "vm/runtime_compiler.h"

namespace quorix {

// Walks the words with `i` always at the next unread one. A word without an item name is printed
// as WORD and the walk resumes right after it, so unknown codes do not end the listing.
std::string listItems(const int16_t* items, int count) {
  std::string out;
  int i = 0;
  while (i < count) {
    const int code = items[i++];
    char line[64];
    const char* name = itemName(code);
    if (!name) {
      std::snprintf(line, sizeof line, "WORD %d\n", code);
      out += line;
      continue;
    }
    out += name;
    // `left` counts the words after the code. A case that needs more of them breaks without moving
    // `i`, so the remaining words are read as codes themselves.
    const int left = count - i;
    switch (itemOperandShape(code)) {
      case OperandShape::Word:
        if (left < 1) break;
        std::snprintf(line, sizeof line, " %d", items[i]);
        out += line;
        if (code == kOpCall) {
          char scratch[32];
          out += std::string(" ; ") + functionName(items[i], scratch);
        }
        ++i;
        break;
      case OperandShape::DateWords: {
        if (left < 2) break;
        // The low word comes first. Going through uint16_t keeps a negative low word from
        // spreading its sign into the high half; words 1 and 1 give 65537.
        const uint32_t day = static_cast<uint16_t>(items[i]) |
                             static_cast<uint32_t>(static_cast<uint16_t>(items[i + 1])) << 16;
        std::snprintf(line, sizeof line, " %d", static_cast<int32_t>(day));
        out += line;
        i += 2;
        break;
      }
      case OperandShape::Double: {
        if (left < 4) break;
        double v;
        // Items are aligned for 16-bit words, not for a double, so the four words are copied out.
        std::memcpy(&v, &items[i], sizeof v);
        // 17 significant digits are enough to tell any two doubles apart; 0.1 prints as
        // 0.10000000000000001.
        std::snprintf(line, sizeof line, " %.17g", v);
        out += line;
        i += 4;
        break;
      }
      case OperandShape::InlineText: {
        const char* bytes = reinterpret_cast<const char*>(&items[i]);
        const size_t n = strnlen(bytes, static_cast<size_t>(left) * 2);
        out += " " + quoteListingText(bytes, n);
        // Text and its NUL fill whole words: 3 bytes take 2 words, 4 bytes take 3.
        i += static_cast<int>(n + 2) / 2;
        break;
      }
      case OperandShape::InlineBlock:
        // The block's own OP_BLOCK word, then the block as below.
        if (left < 2 || items[i] != kOpBlock) break;
        ++i;
        [[fallthrough]];
      case OperandShape::Block: {
        if (count - i < 1) break;
        const int n = items[i];
        ++i;
        const int inner = n - 1 < count - i ? n - 1 : count - i;
        out += " {\n" + listItems(items + i, inner > 0 ? inner : 0) + "}";
        i += n;
        break;
      }
      default: break;
    }
    out += "\n";
  }
  return out;
}

// A compile error is returned as the listing text, with its number and message, instead of
// reaching the caller.
std::string listExpressionItems(Runtime& rt, const char* text) {
  CodeBuffer buffer;
  try {
    compileText(rt, text, buffer);
  } catch (const DispatcherUnwind&) {
    char line[64];
    std::snprintf(line, sizeof line, "error %d\n", lastError());
    return line + errorMessage();
  }
  return listItems(buffer.words + 2, buffer.count - 2);
}

}  // namespace quorix
