#pragma once
// Builders of the plain controls of the windows, the same way everywhere: each
// control bears the name the program has always used for it (its object name,
// by which tests and other windows find it), and every click handler runs
// inside the error guard.
#include "platform/ui/error_box.h"
#include "platform/ui/typing_limit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace platform {

inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, bool wrap = false) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(wrap);
  return label;
}

// An edit that takes at most `typingLimit` typed characters (0: no limit);
// text set by the program is never cut.
inline QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, int typingLimit = 0) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  if (typingLimit > 0) setTypingLimit(edit, typingLimit);
  return edit;
}

// Makes an edit as wide as `characters` digits and its frame.
inline void fitWidth(QLineEdit* edit, int characters) {
  const int digits = edit->fontMetrics().horizontalAdvance(QStringLiteral("0")) * (characters + 1);
  edit->setFixedWidth(digits + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
}

// Buttons are never default buttons: Return in a window presses nothing by
// surprise.
inline QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// Runs `handler` on every click, inside the error guard.
template <class F>
void onClick(QPushButton* button, F handler) {
  QObject::connect(button, &QPushButton::clicked, button, [handler] { guarded(handler); });
}

} // namespace platform
