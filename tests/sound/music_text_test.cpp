// The music language: each text, read from the default settings, against
// the steps it gives ("n24/4" a note with its length, "n24/4.1" with one
// dot, "A240,100,0" an accent) and the settings it leaves.
#include <gtest/gtest.h>

#include <string>

#include "statements/music_text.h"

namespace quorix {
namespace {

std::string describe(const std::vector<MusicStep>& steps) {
  std::string out;
  for (const MusicStep& s : steps) {
    if (!out.empty()) out += ' ';
    if (s.kind == MusicStep::kAccent) {
      out += "A" + std::to_string(s.tempo) + "," + std::to_string(s.volume) + "," +
             std::to_string(s.mode);
    } else {
      out += "n" + std::to_string(s.number) + "/" + std::to_string(s.length);
      if (s.dots) out += "." + std::to_string(s.dots);
    }
  }
  return out;
}

std::string settings(const MusicState& m) {
  return "o" + std::to_string(m.octave) + " l" + std::to_string(m.noteLength) + " t" +
         std::to_string(m.tempo) + " v" + std::to_string(m.volume) + " m" +
         std::to_string(m.articulation);
}

struct Case {
  const char* text;
  const char* steps;
  const char* after;  // the settings left
};

class MusicText : public ::testing::TestWithParam<Case> {};

TEST_P(MusicText, ReadsTheStepsAndSettings) {
  MusicState state;
  const std::vector<MusicStep> steps = readMusicText(GetParam().text, state);
  EXPECT_EQ(describe(steps), GetParam().steps) << GetParam().text;
  EXPECT_EQ(settings(state), GetParam().after) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MusicText,
    ::testing::Values(
        Case{"cdefgab", "n24/4 n26/4 n28/4 n29/4 n31/4 n33/4 n35/4", "o2 l4 t120 v100 m0"},
        Case{"  C D  e ", "n24/4 n26/4 n28/4", "o2 l4 t120 v100 m0"},
        Case{"o1c", "n0/4", "o0 l4 t120 v100 m0"},
        // Signs: b and e do not rise, c and f do not fall; # is +.
        Case{"b+e+c-f-", "n35/4 n28/4 n24/4 n29/4", "o2 l4 t120 v100 m0"},
        Case{"a-b-d-e-g-", "n32/4 n34/4 n25/4 n27/4 n30/4", "o2 l4 t120 v100 m0"},
        Case{"a+c+d+f#g#", "n34/4 n25/4 n27/4 n30/4 n32/4", "o2 l4 t120 v100 m0"},
        Case{"c8p16d", "n24/8 n0/16 n26/4", "o2 l4 t120 v100 m0"},
        Case{"c99", "n24/64", "o2 l4 t120 v100 m0"}, Case{"c0", "n24/0", "o2 l4 t120 v100 m0"},
        Case{"p0p65p", "n0/1 n0/1 n0/4", "o2 l4 t120 v100 m0"},
        Case{"l0c", "n24/0", "o2 l0 t120 v100 m0"}, Case{"l65c", "n24/1", "o2 l1 t120 v100 m0"},
        Case{"l8c l", "n24/8", "o2 l0 t120 v100 m0"},
        // Octaves: o1 to o7, anything else o2; < and > stay within 0 to 6.
        Case{"o7c>c", "n72/4 n72/4", "o6 l4 t120 v100 m0"},
        Case{"o1<c", "n0/4", "o0 l4 t120 v100 m0"}, Case{"o8c", "n12/4", "o1 l4 t120 v100 m0"},
        Case{"oc", "n12/4", "o1 l4 t120 v100 m0"},
        Case{"o4>c<<d", "n48/4 n26/4", "o2 l4 t120 v100 m0"},
        // Tempo within 32 to 255, sent doubled as an accent at once.
        Case{"t200", "A400,100,0", "o2 l4 t200 v100 m0"},
        Case{"t10c", "A64,100,0 n24/4", "o2 l4 t32 v100 m0"},
        Case{"t999", "A510,100,0", "o2 l4 t255 v100 m0"},
        Case{"t", "A64,100,0", "o2 l4 t32 v100 m0"},
        // Volume 1 to 255, otherwise 100; it goes with the next accent.
        Case{"v50c t120", "n24/4 A240,50,0", "o2 l4 t120 v50 m0"},
        Case{"v255 v0", "", "o2 l4 t120 v100 m0"},
        // Articulation: both characters are taken, an accent is sent.
        Case{"mlc", "A240,100,1 n24/4", "o2 l4 t120 v100 m1"},
        Case{"ms mn", "A240,100,2 A240,100,0", "o2 l4 t120 v100 m0"},
        Case{"mxc", "A240,100,0 n24/4", "o2 l4 t120 v100 m0"},
        Case{"m", "A240,100,0", "o2 l4 t120 v100 m0"},
        // Dots after the note's length; after a pause they mean nothing.
        Case{"c4.d..e8.", "n24/4.1 n26/4.2 n28/8.1", "o2 l4 t120 v100 m0"},
        Case{"p.c", "n0/4 n24/4", "o2 l4 t120 v100 m0"},
        // Characters without meaning are skipped.
        Case{"x,c;z!", "n24/4", "o2 l4 t120 v100 m0"}, Case{"", "", "o2 l4 t120 v100 m0"},
        // Digit runs saturate rather than wrap round to a small number.
        Case{"l65540c", "n24/1", "o2 l1 t120 v100 m0"},
        Case{"l4294967300c", "n24/1", "o2 l1 t120 v100 m0"},
        Case{"c4294967300", "n24/64", "o2 l4 t120 v100 m0"},
        Case{"o4294967298c", "n12/4", "o1 l4 t120 v100 m0"},
        Case{"t4294967416", "A510,100,0", "o2 l4 t255 v100 m0"},
        Case{"v4294967346", "", "o2 l4 t120 v100 m0"}));

// The settings carry over from one text to the next.
TEST(MusicTextSettings, LastFromTextToText) {
  MusicState state;
  readMusicText("o5 l8 t60 v20 ms", state);
  EXPECT_EQ(describe(readMusicText("c", state)), "n48/8");
  EXPECT_EQ(settings(state), "o4 l8 t60 v20 m2");
  EXPECT_EQ(describe({accentOf(state)}), "A120,20,2");
}

}  // namespace
}  // namespace quorix
