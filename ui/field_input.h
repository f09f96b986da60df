// The key wait of field entry. While a READ is in progress, the mouse
// acts between keys: a click on a check box, radio button or list box
// chooses there, and a click on a field of the READ ends the field so that
// READ can go to that GET.
#pragma once

namespace quorix {

// What ends a field when a click falls on a GET field of the READ; the
// event record's readHit holds that GET's number (from 1).
constexpr int kKeyFieldClick = 0xFF10;

// The next key, as waitKey gives it, or kKeyFieldClick. Outside READ (no
// field spots in the read state) it is waitKey itself.
int waitFieldKey();

}  // namespace quorix
