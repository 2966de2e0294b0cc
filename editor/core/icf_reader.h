#pragma once
// Reading of an Input Control File into a document without any window: the
// global values as the main window's controls show them, the sample with its
// phases and atoms, and the rows of the codeword table. The main window
// applies a parsed document to its controls only when the whole file was
// read, so a file that cannot be read changes nothing.
//
// Reads the layout the ICF composition writes (the engine's columns) and the
// older layout: P2 in 8- and 5-column fields, lines 9 and 10 under background
// models 1 and 2, model 3 without line 2.2 or without the am/mon lines, a
// phase without atoms without its empty line, no line-printer plot line.
#include "editor/core/codeword_table.h"
#include "editor/core/icf_globals.h"
#include "editor/core/model.h"
#include "editor/core/text_convert.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <utility>
#include <vector>

// A file that cannot be read: the message names the problem and the line.
class IcfReadError : public EditorError {
public:
  using EditorError::EditorError;
};

// Codeword texts of one phase as the file holds them (trimmed), in the order
// of the phase's refinable values (scale, overall B, U, V, W, CT, Z, X, Y, a,
// b, c, alpha, beta, gamma, G1, G2, asymmetry, NA, NB, NC low, NA, NB, NC
// high, SP7): what the hidden codeword edits of a shown phase hold.
using IcfPhaseCodewords = std::array<QString, 25>;
// Codeword texts of one atom: x, y, z, B, occupancy, b11, b22, b33, b12,
// b13, b23.
using IcfAtomCodewords = std::array<QString, 11>;

struct IcfDocument {
  // Global values. Fields the file does not carry keep the defaults of the
  // struct; the flags below say which optional lines were present.
  IcfGlobals globals;
  // Line 3 column 3 as read: "1" ticks ipc1 and leaves ipc2 unticked, "2"
  // and "3" tick ipc2 with the first or second phase-output choice; any other
  // character changes neither box.
  QChar phaseOutputFlag;
  // The phases and atoms, in file order; every refine flag and multiplier
  // comes from the codewords of the file.
  Amostra sample;
  // Rows of the codeword table: row 0 the titles, row k refined parameter k
  // (rows no codeword of the file names stay empty). MAXS as the file gives
  // it (trimmed), with rows.size() == MAXS + 1.
  std::vector<CodewordRow> codewordRows;
  QString maxsText;
  // Codeword texts of the global parameters as read, by parameter name
  // ("zer" .. "t", then "am", "mon1", "mon2" when present, then "back1" ..
  // "back6" when present).
  std::vector<std::pair<QString, QString>> globalCodewords;
  std::vector<IcfPhaseCodewords> phaseCodewords;              // per phase
  std::vector<std::vector<IcfAtomCodewords>> atomCodewords;  // per phase, per atom

  // Optional lines found in the file.
  bool hasLine22 = false;           // model 3: the choices of the background dialog
  bool hasAmMonLines = false;       // model 3: am, mon1, mon2 and their codewords
  bool hasBackgroundLines = false;  // lines 9 and 10
  bool hasScatteringSetLines = false;
  bool hasPlotLine = false;         // iscale, idif of the line-printer plot
  // Any part of the file was in the older layout (a later save writes the
  // engine's layout).
  bool olderLayout = false;

  // Codeword text of global parameter `name` as read, empty when absent.
  QString globalCodeword(const QString& name) const;
};

// Parses the text of an ICF (Latin-1 bytes; lines end at LF, CR LF or CR).
// Raises IcfReadError naming the problem and its line.
IcfDocument ParseIcf(const QByteArray& bytes);

// Reads and parses the file at `path`. Raises IcfReadError when the file
// cannot be read (the message names the file) or parsed.
IcfDocument ReadIcfFile(const QString& path);

// Replaces the whole codeword table (rows and MAXS) by the parsed rows, with
// one change notification.
void FillCodewordTable(const IcfDocument& document, CodewordTable& table);
