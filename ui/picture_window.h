// The picture window: a small top-level window that shows a Picture
// field's picture while the field is edited (GET and BROWSE), and can take
// a new picture from the picture source ("Get Image").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

constexpr const char* kClipboardSource = "CLIPBOARD";

struct PictureWindowLayout {
  bool offerGetImage = false;
  std::string title;
  int clientWidth = 0, clientHeight = 0;
};

// The window for a checked picture block (or none): "Image" when a source
// is set and the window is not view only, else "View Only Image"; the
// picture's size but at least 40 by 20, without a picture 100 by 100.
PictureWindowLayout pictureWindowLayout(const uint8_t* block, bool viewOnly,
                                        const std::string& source);

// The picture "Get Image" takes: the clipboard's image when the source is
// "CLIPBOARD" (exactly), nothing for any other source or without one.
std::vector<uint8_t> pictureFromSource(const std::string& source);

// Shows the window until it is closed (Esc, its close box, or the screen
// closing) and gives the picture "Get Image" took, or an empty block. On a
// display that takes no input the window is shown and closed at once.
// Keys: Ctrl+V or Shift+Insert is "Get Image" when it is offered. Where a
// key script drives the run, the window takes the script's keys instead
// (Ctrl+V "Get Image", Esc or the script's end close it).
std::vector<uint8_t> showPictureWindow(const uint8_t* block, bool viewOnly,
                                       const std::string& source, uint32_t ink, uint32_t paper);

}  // namespace quorix
