#pragma once
// A single-line edit that holds one number with optional bounds. With the
// focus it shows a plain editable form of the value and refuses typed
// characters that would stop the text being a number; without the focus it
// shows the value through its display pattern (grouped thousands,
// right-aligned). Reading the value and leaving the field apply the bounds
// silently. Separators are those of the default QLocale (the user's, unless a
// test sets another).

#include <QLineEdit>

class QMenu;

namespace morvane {

class TCurrencyEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TCurrencyEdit(QWidget* parent = nullptr);

  // Reading converts the edit text and stores its bounded value; a text that
  // is not a number makes the stored value MinValue itself.
  long double Value();
  void setValue(long double value);
  // The stored value without converting the edit text.
  long double storedValue() const { return value_; }

  long double MinValue() const { return min_; }
  void setMinValue(long double value);
  long double MaxValue() const { return max_; }
  void setMaxValue(long double value);

  unsigned DecimalPlaces() const { return decimalPlaces_; }
  void setDecimalPlaces(unsigned places);
  QString DisplayFormat() const { return displayFormat_; }
  void setDisplayFormat(const QString& pattern);

  Qt::Alignment displayAlignment() const { return displayAlignment_; }
  void setDisplayAlignment(Qt::Alignment alignment);
  bool ZeroEmpty() const { return zeroEmpty_; }
  void setZeroEmpty(bool on) { zeroEmpty_ = on; }
  bool BeepOnError() const { return beepOnError_; }
  void setBeepOnError(bool on) { beepOnError_ = on; }
  bool AutoSelect() const { return autoSelect_; }
  void setAutoSelect(bool on) { autoSelect_ = on; }

  // What the field shows without the focus.
  QString ShownText() const;
  // Whether the edit text reads as a number.
  bool editTextIsNumber() const;
  // Whether the field is in its editing state (between entering and leaving).
  bool editing() const { return hasFocus_; }

  // Pastes a text as the clipboard's paste does: a paste that leaves no
  // number is undone with a beep.
  void pasteText(const QString& text);
  // The context menu, with its Paste going through pasteText.
  QMenu* createFieldContextMenu();

signals:
  // After every change of the edit text, by the user or by the field, except
  // while the field rewrites its text on entering and leaving.
  void change();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void RefreshEditText();
  void ReadEditText(); // throws when the edit text is not a number
  void RevertEditText();
  void typeCharacter(QChar ch);
  void pasteFromClipboard(bool selection);

  long double value_ = 0;
  long double min_ = 0;
  long double max_ = 0;
  unsigned decimalPlaces_ = 2;
  QString displayFormat_;
  Qt::Alignment displayAlignment_ = Qt::AlignRight;
  bool zeroEmpty_ = true;
  bool beepOnError_ = true;
  bool autoSelect_ = true;
  bool hasFocus_ = false;
  bool reformatting_ = false;
};

} // namespace morvane
