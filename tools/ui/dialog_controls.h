#pragma once
// Controls of the small run dialogs, made with their object names (the names
// tests and other windows find them by).
#include "platform/ui/named_controls.h"

#include <QLineEdit>

namespace quarnel::dialogs {

using platform::makeButton;
using platform::makeEdit;
using platform::makeLabel;
using platform::onClick;

// A path box that only its "File.." button fills: disabled, so that it cannot
// be typed into.
inline QLineEdit* makePathBox(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setEnabled(false);
  return edit;
}

} // namespace quarnel::dialogs
