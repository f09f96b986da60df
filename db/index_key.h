// Index keys from values, and their order. A Character key is the text
// cut or padded with blanks to the index's key length, whatever the
// length of the value on the record at hand; a Numeric key is the 8-byte
// double (Dates by their day number).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "db/compiled_block.h"

namespace quorix {

// The key type (kIndexKeyCharacter/Numeric) a value gives, or -1 when no
// key can be made of it.
int indexKeyTypeOf(const BlockValue& v);
// The key length a new index takes from the value on the current record:
// the text's length rounded up to even for Character keys, 8 for Numeric.
int indexKeyLengthOf(const BlockValue& v);

// The stored form of `v` (keyLength bytes), or 92 when the value's type is
// not the index's.
int storedIndexKey(const BlockValue& v, int keyType, int keyLength, std::string& key);
// The form a search takes: Character texts are not padded (a shorter one
// finds every key that begins with it), only cut to the key length.
int searchIndexKey(const BlockValue& v, int keyType, int keyLength, std::string& key);

// A stored key against a search key: <0, 0, >0. Character keys compare as
// unsigned bytes over the search key's length (stopping at a zero byte);
// Numeric keys as numbers.
int compareIndexKeys(const std::string& stored, const std::string& search, int keyType);
int compareIndexKeyBytes(const char* stored, size_t storedLength, const char* search,
                         size_t searchLength, int keyType);

std::string numericIndexKey(double value);
double numericKeyValue(const std::string& key);

}  // namespace quorix
