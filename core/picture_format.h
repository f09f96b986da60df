// The PICTURE language: a function code after "@" and a template whose
// placeholders take the value's characters. One routine formats a value
// for SAY and TRANSFORM; the GET editor reads the same parts.
#pragma once
#include <cstdint>
#include <string>

namespace quorix {

struct ValueSettings;

constexpr int kPictureScrollDefault = 20;  // @S without a width
constexpr int kPictureScrollMax = 253;     // widest @S field
constexpr int kPictureResultMax = 255;     // longest formatted text

// A picture split into its function code (0 when none) and its template
// (empty when none followed). `scrollWidth` is the width of an @S field.
struct PictureParts {
  char function = 0;
  std::string layout;
  int scrollWidth = 0;
};

PictureParts splitPicture(const char* picture);

// Template characters that take a value's character.
bool isPlaceholder(char c);
// Made only of "$#*9X.," with at most one ".".
bool isNumericTemplate(const std::string& layout);

// The value to format: its display text, and for numbers and dates the
// value itself, so that a template gets every digit the number has.
struct PictureValue {
  int type = 0;  // the value type code
  const char* text = "";
  double number = 0;
  int32_t date = 0;
};

// The text of `value` shown through `picture`, at most 255 characters.
std::string formatPicture(const ValueSettings& settings, const PictureValue& value,
                          const char* picture);

}  // namespace quorix
