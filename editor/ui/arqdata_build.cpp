#include "editor/ui/arqdata_build.h"

#include <QPalette>

#include "platform/ui/typing_limit.h"

namespace quarnel::build {

QLineEdit* edit(QLineEdit*& member, const char* name, const QString& text, int limit,
                QWidget* parent, int width) {
  member = new QLineEdit(text, parent);
  member->setObjectName(QString::fromLatin1(name));
  if (limit > 0) platform::setTypingLimit(member, limit);
  if (width > 0) member->setFixedWidth(width);
  member->setFixedHeight(20);
  member->setCursorPosition(0);
  return member;
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  if (buddy) l->setBuddy(buddy);
  return l;
}

QLabel* label(QLabel*& member, const char* name, const QString& text, QWidget* parent) {
  member = new QLabel(text, parent);
  member->setObjectName(QString::fromLatin1(name));
  return member;
}

QLabel* wrapped(const QString& text, int width, QWidget* buddy) {
  auto* l = caption(text, buddy);
  l->setWordWrap(true);
  if (width > 0) l->setFixedWidth(width);
  return l;
}

QCheckBox* check(QCheckBox*& member, const char* name, const QString& text, bool ticked,
                 QWidget* parent) {
  member = new QCheckBox(text, parent);
  member->setObjectName(QString::fromLatin1(name));
  member->setChecked(ticked);
  return member;
}

QPushButton* button(QPushButton*& member, const char* name, const QString& text,
                    QWidget* parent) {
  member = new QPushButton(text, parent);
  member->setObjectName(QString::fromLatin1(name));
  member->setAutoDefault(false);
  // As wide as its caption needs, not the style's wider minimum.
  member->setMinimumWidth(member->fontMetrics().horizontalAdvance(text) + 16);
  return member;
}

QComboBox* multiplier(QComboBox*& member, const char* name, QWidget* parent) {
  member = new QComboBox(parent);
  member->setObjectName(QString::fromLatin1(name));
  member->setEditable(true);
  member->setInsertPolicy(QComboBox::NoInsert);
  for (int i = 1; i <= 10; ++i)
    member->addItem(i == 10 ? QStringLiteral("1.00") : QStringLiteral("0.%1").arg(i * 10));
  member->setCurrentText(QStringLiteral("1.00"));
  member->setFixedWidth(54);
  member->setFixedHeight(20);
  // Shown only while its value is refined: keep its place in the layout.
  QSizePolicy policy = member->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  member->setSizePolicy(policy);
  return member;
}

void makeBlue(QLabel* l) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
  l->setPalette(pal);
}

QLabel* number(QLabel*& member, const char* name, QWidget* parent) {
  label(member, name, QString(), parent);
  makeBlue(member);
  member->setFixedWidth(20);
  return member;
}

QLineEdit* codeword(QLineEdit*& member, const char* name, const QString& text, int limit,
                    QWidget* parent) {
  edit(member, name, text, limit, parent);
  member->hide();
  return member;
}

} // namespace quarnel::build
