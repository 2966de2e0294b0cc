#include "converter/ui/currency_edit.h"

#include "converter/core/number_field.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/beep.h"
#include "platform/ui/error_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

#include <stdexcept>

namespace morvane {

namespace {
NumberSeparators currentSeparators() { return separatorsOf(QLocale()); }
} // namespace

TCurrencyEdit::TCurrencyEdit(QWidget* parent)
    : QLineEdit(parent), displayFormat_(defaultDisplayPattern(QLocale())) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!reformatting_) emit change();
  });
}

long double TCurrencyEdit::Value() {
  try {
    ReadEditText();
  } catch (const std::invalid_argument&) {
    value_ = min_;
  }
  return value_;
}

void TCurrencyEdit::setValue(long double value) {
  const long double bounded = BoundValue(value, min_, max_);
  if (bounded == value_) return;
  value_ = bounded;
  RefreshEditText();
  update();
}

void TCurrencyEdit::setMinValue(long double value) {
  if (value == min_) return;
  min_ = value;
  setValue(value_);
}

void TCurrencyEdit::setMaxValue(long double value) {
  if (value == max_) return;
  max_ = value;
  setValue(value_);
}

void TCurrencyEdit::setDecimalPlaces(unsigned places) {
  if (places == decimalPlaces_) return;
  decimalPlaces_ = places;
  RefreshEditText();
  update();
}

void TCurrencyEdit::setDisplayFormat(const QString& pattern) {
  if (pattern == displayFormat_) return;
  displayFormat_ = pattern;
  RefreshEditText();
  update();
}

void TCurrencyEdit::setDisplayAlignment(Qt::Alignment alignment) {
  displayAlignment_ = alignment;
  update();
}

QString TCurrencyEdit::ShownText() const {
  return formatWithPattern(value_, displayFormat_, currentSeparators());
}

bool TCurrencyEdit::editTextIsNumber() const {
  const NumberSeparators seps = currentSeparators();
  return parseNumberText(NormalizeNumberText(text(), seps), seps.decimal).has_value();
}

void TCurrencyEdit::RefreshEditText() {
  const QString t = (value_ == 0 && zeroEmpty_)
                        ? QString()
                        : formatWithPattern(value_, editPattern(decimalPlaces_), currentSeparators());
  if (t != text()) setText(t);
}

void TCurrencyEdit::ReadEditText() {
  const NumberSeparators seps = currentSeparators();
  const QString normalized = NormalizeNumberText(text(), seps);
  const std::optional<long double> number = parseNumberText(normalized, seps.decimal);
  if (!number) throw std::invalid_argument(notANumberMessage(normalized).toStdString());
  value_ = BoundValue(*number, min_, max_);
}

void TCurrencyEdit::RevertEditText() {
  RefreshEditText();
  selectAll();
}

void TCurrencyEdit::typeCharacter(QChar ch) {
  const NumberSeparators seps = currentSeparators();
  if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) ch = seps.decimal;
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int length = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
  if (!KeyKeepsNumber(text(), start, length, ch, decimalPlaces_, min_, max_, seps)) {
    if (beepOnError_) platform::beep();
    return;
  }
  insert(QString(ch));
}

void TCurrencyEdit::keyPressEvent(QKeyEvent* event) {
  if (isReadOnly()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept(); // never a line break, never a button press
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    RevertEditText();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteFromClipboard(false);
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.front().unicode() >= 32 && typed.front().unicode() != 127 &&
                         !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  if (!printable) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  for (QChar ch : typed) typeCharacter(ch);
  event->accept();
}

void TCurrencyEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Text committed by an input method is typed text: every character is tested.
  const QString commit = event->commitString();
  if (isReadOnly() || commit.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  for (QChar ch : commit) typeCharacter(ch);
  event->accept();
}

void TCurrencyEdit::pasteFromClipboard(bool selection) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  pasteText(clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
}

void TCurrencyEdit::pasteText(const QString& pasted) {
  if (isReadOnly()) return;
  const QString before = text();
  insert(pasted);
  try {
    ReadEditText();
  } catch (const std::invalid_argument&) {
    setText(before);
    selectAll();
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
    if (beepOnError_) platform::beep();
  }
}

QMenu* TCurrencyEdit::createFieldContextMenu() {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    // Newer Qt names the action; older Qt is known by its caption.
    if (action->objectName() == QLatin1String("edit-paste") ||
        action->text().startsWith(QLineEdit::tr("&Paste"))) {
      action->setObjectName(QStringLiteral("edit-paste"));
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, [this] { pasteFromClipboard(false); });
    }
  }
  return menu;
}

void TCurrencyEdit::contextMenuEvent(QContextMenuEvent* event) {
  QPointer<QMenu> menu = createFieldContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void TCurrencyEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteFromClipboard(true);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TCurrencyEdit::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  deselect();
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  pasteText(event->mimeData()->text());
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void TCurrencyEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Coming back from a popup or another window: the edit was never left.
  if (hasFocus_) return;
  hasFocus_ = true;
  update();
  {
    platform::FlagGuard guard(reformatting_);
    RefreshEditText();
  }
  if (autoSelect_ && event->reason() != Qt::MouseFocusReason) selectAll();
}

void TCurrencyEdit::focusOutEvent(QFocusEvent* event) {
  // A popup (this field's own context menu) or a switch to another window
  // does not leave the field.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  try {
    ReadEditText();
  } catch (const std::invalid_argument& e) {
    QLineEdit::focusOutEvent(event);
    selectAll();
    // The field takes the focus back and the message shows once the focus
    // change in progress has ended.
    const QString message = QString::fromStdString(e.what());
    QMetaObject::invokeMethod(this, [this, message] {
      if (isEnabled() && isVisible()) setFocus(Qt::OtherFocusReason);
      selectAll();
      platform::showErrorBox(message);
    }, Qt::QueuedConnection);
    return;
  }
  hasFocus_ = false;
  {
    platform::FlagGuard guard(reformatting_);
    RefreshEditText();
  }
  QLineEdit::focusOutEvent(event);
  deselect();
  setCursorPosition(0);
  update();
}

void TCurrencyEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    // A disabled field is never in its editing state; what was typed is read
    // as leaving would read it.
    if (hasFocus_) {
      hasFocus_ = false;
      try {
        ReadEditText();
      } catch (const std::invalid_argument&) {
      }
      platform::FlagGuard guard(reformatting_);
      RefreshEditText();
    }
    update();
  }
  QLineEdit::changeEvent(event);
}

void TCurrencyEdit::paintEvent(QPaintEvent* event) {
  if (hasFocus_) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  area = area.marginsRemoved(margins).adjusted(2, 0, -2, 0);
  painter.setClipRect(area);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(area, static_cast<int>(displayAlignment_ | Qt::AlignVCenter), ShownText());
}

} // namespace morvane
