#pragma once
class QLineEdit;

namespace platform {

// Stops the user from typing more than `limit` characters into the edit while
// leaving text set by the program whole (QLineEdit::setMaxLength would cut it).
void setTypingLimit(QLineEdit* edit, int limit);

} // namespace platform
