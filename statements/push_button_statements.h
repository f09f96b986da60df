// @ ... PUSHBUTTON and the ON variants that enable and remove push buttons.
#pragma once

namespace quorix {

struct Runtime;

void registerPushButtonStatements();
// ON variant 27: the first button with the text of text register 2 is
// enabled (option word 2 nonzero) or disabled.
int enablePushButtonVariant(Runtime& rt);
// ON variant 40: the first button with that text is removed.
int removePushButtonVariant(Runtime& rt);

}  // namespace quorix
