/*
 * Translates a music text into a list of steps, one command letter at a time and without regard to
 * case. Reader keeps the position and yields a zero character past the end, so looking ahead needs
 * no end test. Octave, length, tempo, volume and articulation are written to the caller's state
 * and so carry over to later notes and texts. Tempo and articulation also emit an accent step; a
 * new volume travels with the next such step. Unknown characters are passed over.
 */
#include "statements/music_text.h"

#include <algorithm>
#include <cctype>

namespace quorix {
namespace {

// Digit runs stop growing here: every larger count means the same.
constexpr long kDigitCeiling = 1000000;
constexpr int kLongestNote = 64;
constexpr int kHighestOctave = 6;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool atEnd() const { return at_ >= text_.size(); }
  char peek(size_t ahead = 0) const {
    const size_t i = at_ + ahead;
    return i < text_.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(text_[i])))
                            : '\0';
  }
  void skip(size_t n = 1) { at_ = std::min(at_ + n, text_.size()); }
  void skipBlanks() {
    while (!atEnd() && text_[at_] == ' ') ++at_;
  }
  // A run of digits as a number; -1 when none follows.
  long number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return -1;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      // The cap keeps a long run of digits from overflowing, while the whole run is still
      // consumed.
      value = std::min(value * 10 + (peek() - '0'), kDigitCeiling);
      skip();
    }
    return value;
  }
  int dots() {
    int n = 0;
    while (peek() == '.') {
      n = std::min(n + 1, 16);
      skip();
    }
    return n;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

int semitoneOf(char letter) {
  // Semitones above c, so a and b are the highest of their octave, not the lowest.
  constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // a to g
  return kSemitones[letter - 'a'];
}

// The sign after a note: "-" lowers a, b, d, e and g; "+" and "#" raise a,
// c, d, f and g; the others stay.
int signShift(char letter, char sign) {
  if (sign == '-') return std::string_view("abdeg").find(letter) != std::string_view::npos ? -1 : 0;
  if (sign == '+' || sign == '#')
    return std::string_view("acdfg").find(letter) != std::string_view::npos ? 1 : 0;
  return 0;
}

MusicStep noteStep(int number, int length, int dots) {
  MusicStep step;
  step.number = number;
  step.length = length;
  step.dots = dots;
  return step;
}

// A number read with no digits counts as 0.
long orZero(long n) { return n < 0 ? 0 : n; }

}  // namespace

MusicStep accentOf(const MusicState& state) {
  MusicStep step;
  step.kind = MusicStep::kAccent;
  step.tempo = 2 * state.tempo;
  step.volume = state.volume;
  step.mode = state.articulation;
  return step;
}

std::vector<MusicStep> readMusicText(std::string_view text, MusicState& state) {
  std::vector<MusicStep> steps;
  Reader in(text);
  in.skipBlanks();
  while (!in.atEnd()) {
    const char c = in.peek();
    in.skip();
    if (c >= 'a' && c <= 'g') {
      int semitone = semitoneOf(c);
      const char sign = in.peek();
      if (sign == '-' || sign == '+' || sign == '#') {
        semitone += signShift(c, sign);
        in.skip();
      }
      const long digits = in.number();
      // Without digits the current length holds; "c100" is cut to 64, unlike a pause, where 100
      // counts as 1.
      const int length =
          digits < 0 ? state.noteLength : static_cast<int>(std::min<long>(digits, kLongestNote));
      const int dots = in.dots();
      // An a in octave 2 becomes 12 * 2 + 9 = 33.
      steps.push_back(noteStep(12 * state.octave + semitone, length, dots));
    } else if (c == 'p') {
      const long digits = in.number();
      int length = state.noteLength;
      // Zero and anything above 64 make a whole pause.
      if (digits >= 0) length = digits == 0 || digits > kLongestNote ? 1 : static_cast<int>(digits);
      steps.push_back(noteStep(0, length, 0));
    } else if (c == 'o') {
      long n = in.number();
      // The text counts octaves from 1 and the state from 0: "o3" sets 2, while a missing or
      // excessive number sets 1.
      if (n < 1 || n > kHighestOctave + 1) n = 2;
      state.octave = static_cast<int>(n - 1);
    } else if (c == '<') {
      state.octave = std::max(state.octave - 1, 0);
    } else if (c == '>') {
      state.octave = std::min(state.octave + 1, kHighestOctave);
    } else if (c == 'l') {
      const long n = orZero(in.number());
      // A bare "l" sets length 0, and a number above 64 sets a whole note.
      state.noteLength = n <= kLongestNote ? static_cast<int>(n) : 1;
    } else if (c == 't') {
      // Clamped to the nearest limit: "t300" gives 255 and a bare "t" gives 32.
      state.tempo = static_cast<int>(std::clamp<long>(orZero(in.number()), 32, 255));
      steps.push_back(accentOf(state));
    } else if (c == 'v') {
      const long n = orZero(in.number());
      // Out of range falls back to 100, not to the nearest limit.
      state.volume = n >= 1 && n <= 255 ? static_cast<int>(n) : 100;
    } else if (c == 'm') {
      const char mode = in.peek();
      if (mode == 'l') state.articulation = 1;
      if (mode == 'n') state.articulation = 0;
      if (mode == 's') state.articulation = 2;
      // The letter after "m" is consumed even when it is unknown, so the b of "mb" is not played
      // as a note.
      in.skip();
      steps.push_back(accentOf(state));
    }
    // Blanks are skipped only between commands: in "c 4" the note takes the current length and the
    // 4 is passed over.
    in.skipBlanks();
  }
  return steps;
}

}  // namespace quorix
