// The command identifiers of a window's controls. Push buttons take the
// window's object counter; bound controls are numbered from their GET.
// Radio buttons after the first of a group have a range of their own, so
// that no GET number can give a bound control the identifier of another
// GET's radio button.
#pragma once

namespace quorix {

constexpr int kFirstBoundControlId = 1200;
constexpr int kFirstRadioButtonId = 20000;
// Buttons of one radio group after the first: 1 to this.
constexpr int kRadioButtonsPerGroup = 99;
// GET numbers whose radio identifiers still fit a 16-bit command word.
constexpr int kRadioGroupsMax = (65535 - kFirstRadioButtonId - kRadioButtonsPerGroup) / 100;

// The control bound to GET number `get` (its first radio button too).
constexpr int boundControlId(int get) { return kFirstBoundControlId + get; }
// Button `index` (1, 2, ...) after the first of GET `get`'s radio group.
constexpr int radioButtonId(int get, int index) { return kFirstRadioButtonId + 100 * get + index; }
// Commands with these identifiers act on a bound control; the others are
// push buttons.
constexpr bool isBoundControlId(int id) { return id >= kFirstBoundControlId; }

}  // namespace quorix
