// The check boxes, radio groups and list boxes that @ ... GET shows in
// place of an edited field.
#pragma once
#include <string>

#include "vm/get_list.h"
#include "vm/runtime.h"

namespace quorix {

// Shows GET number `number` (from 0) as the control that `options` names
// (kGetCheckBox, kGetRadio or kGetListBox) with `text`: the prompt, or the
// ";"-separated choices. A check box needs a Logical variable (error 5),
// the others a Character one (error 111).
void addGetControl(Runtime& rt, const GetEntry& entry, int number, int options,
                   const std::string& text);

// CLEAR GETS: the bound controls of the output window take their final
// values and go with their GETs, so that none outlives the entry it
// assigns.
void clearGets(Runtime& rt);

}  // namespace quorix
