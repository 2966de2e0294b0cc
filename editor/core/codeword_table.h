#pragma once
// The table of refined parameters (codewords) of the open document. Row 0
// holds the titles "Phase", "Atom", "Parameter", "Value"; row k from 1 on is
// refined parameter k: phase index, atom index (0-based, "-1" for none),
// parameter name and codeword text (the number followed by the multiplier:
// parameter 2 with multiplier 1.00 is "21.00"). MAXS, the count of refined
// parameters, is kept as the text the main window shows.
//
// The window "Codewords" shows these rows; it subscribes to the change
// notification. The main window installs the hook that AddRefinedParameter
// runs as its last step (storing the values shown on its pages).
#include <QString>
#include <functional>
#include <vector>

struct CodewordRow {
  QString phase;
  QString atom;
  QString parameter;
  QString value;
  bool operator==(const CodewordRow&) const = default;
};

class CodewordTable {
public:
  enum Column { kPhase = 0, kAtom, kParameter, kValue, kColumnCount };

  // At start-up: one empty row and MAXS "0".
  CodewordTable();
  CodewordTable(const CodewordTable&) = delete;
  CodewordTable& operator=(const CodewordTable&) = delete;

  // --- rows -----------------------------------------------------------
  int rowCount() const { return static_cast<int>(rows_.size()); }
  const CodewordRow& row(int r) const;
  const std::vector<CodewordRow>& rows() const { return rows_; }
  QString cell(int r, int column) const;
  void setCell(int r, int column, const QString& text);
  void setRow(int r, const CodewordRow& row);
  void appendRow(const CodewordRow& row);
  // Cuts the table to row 0 (which keeps its cells) and sets MAXS to "0".
  void cutToTitleRow();
  // Writes "Phase", "Atom", "Parameter", "Value" into row 0.
  void writeTitles();

  // --- MAXS -----------------------------------------------------------
  QString maxsText() const { return maxs_; }
  void setMaxsText(const QString& text);
  // MAXS as an integer; raises ConvertError when the text is not one.
  int maxs() const;

  // --- operations -----------------------------------------------------
  // Codeword of the first row among 1..MAXS whose Phase, Atom (an empty cell
  // counts as -1) and Parameter (compared exactly) match; when none does,
  // "00.0000" for mode 4, else ".00".
  QString FindCodeword(int phase, int atom, const QString& name, int mode) const;
  // Number 1-based row of the first match as FindCodeword finds it, 0 when
  // none.
  int FindRow(int phase, int atom, const QString& name) const;

  // Appends refined parameter MAXS + 1 with multiplier "1.00", then runs the
  // commit hook. Pass -1 for no phase and no atom.
  void AddRefinedParameter(int phase, int atom, const QString& name);
  // Removes the first row whose cells equal the decimal phase, the decimal
  // atom and the name as texts (an empty cell does not match -1 here); every
  // later row moves up one place, takes the number of the place it moves into
  // and keeps its own multiplier. All or nothing: a malformed MAXS raises
  // before anything moved, and no Value cell is read for its number. Nothing
  // happens when no row matches.
  void RemoveRefinedParameter(int phase, int atom, const QString& name);

  // --- observers ------------------------------------------------------
  // Called after every change of rows or MAXS (once per operation).
  int subscribe(std::function<void()> onChange);
  void unsubscribe(int id);
  // Run as the last step of AddRefinedParameter; empty by default.
  void setCommitHook(std::function<void()> hook) { commitHook_ = std::move(hook); }

  // Defers change notifications while alive: one notification at its end
  // when anything changed (for a reader that rebuilds the whole table).
  class Batch {
  public:
    explicit Batch(CodewordTable& table);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    CodewordTable& table_;
  };

private:
  void changed();

  std::vector<CodewordRow> rows_;
  QString maxs_;
  std::vector<std::pair<int, std::function<void()>>> observers_;
  int nextObserverId_ = 1;
  int batchDepth_ = 0;
  bool pendingChange_ = false;
  std::function<void()> commitHook_;
};

// Codeword text of parameter `number` with multiplier 1.00: 1 gives "11.00",
// 12 gives "121.00".
QString MakeCodeword(int number);
// Parameter number in a codeword: "21.00" gives 2, "-21.00" gives -2, ".00",
// "00.0000", "1.00" and "5" give 0, "25" gives 2. An empty or blank text, or
// one whose part before the point (less its last character) is not an
// integer, raises ConvertError.
int CodewordNumber(const QString& codeword);
// Multiplier part of a codeword: the 4 characters starting one before the
// first point ("120.50" gives "0.50", ".5000" gives ".500"); "0.00" when the
// text has no point.
QString CodewordMultiplier(const QString& codeword);
