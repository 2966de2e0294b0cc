#pragma once
// Controls of the small run dialogs, made with their object names (the names
// tests and other windows find them by). Buttons are not default buttons:
// Return in a dialog presses nothing by surprise.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quarnel::dialogs {

inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

// A path box that only its "File.." button fills: disabled, so that it cannot
// be typed into.
inline QLineEdit* makePathBox(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setEnabled(false);
  return edit;
}

inline QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

} // namespace quarnel::dialogs
