// The handlers of REPORT FORM and LABEL FORM.
#pragma once

namespace quorix {

void registerReportForm();
void registerLabelForm();

}  // namespace quorix
