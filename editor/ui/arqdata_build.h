#pragma once
// Small builders shared by the main window's page constructors: every control
// gets its object name (the name other code uses), its start text and its
// typing limit in one call.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace quarnel::build {

// Passes a member together with its name: NM(lambda1) -> lambda1, "lambda1".
#define QM_NM(member) member, #member

// An edit with its start text; limit 0 means no typing limit.
QLineEdit* edit(QLineEdit*& member, const char* name, const QString& text, int limit,
                QWidget* parent = nullptr, int width = 0);
// A caption label; with a buddy the label names that control.
QLabel* caption(const QString& text, QWidget* buddy = nullptr, QWidget* parent = nullptr);
QLabel* label(QLabel*& member, const char* name, const QString& text, QWidget* parent = nullptr);
// A wrapped caption of at most `width` pixels.
QLabel* wrapped(const QString& text, int width, QWidget* buddy = nullptr);
QCheckBox* check(QCheckBox*& member, const char* name, const QString& text, bool ticked = false,
                 QWidget* parent = nullptr);
QPushButton* button(QPushButton*& member, const char* name, const QString& text,
                    QWidget* parent = nullptr);
// An editable multiplier box with the items "0.10" to "1.00" and the text "1.00".
QComboBox* multiplier(QComboBox*& member, const char* name, QWidget* parent = nullptr);
// A refined-parameter number label: no caption, blue text.
QLabel* number(QLabel*& member, const char* name, QWidget* parent = nullptr);
// A hidden codeword edit (scratch of the reader and the refine handlers).
QLineEdit* codeword(QLineEdit*& member, const char* name, const QString& text, int limit,
                    QWidget* parent);
// Blue text for count labels.
void makeBlue(QLabel* label);

} // namespace quarnel::build
