#pragma once
// The phase and atom part of the open Input Control File: a sample with its
// phases, each phase with its atoms. Every value is held as the text that was
// typed or read; the model never converts, trims or checks a value. Refine
// flags are single bytes (1 refined, 0 fixed). All three classes have plain
// value semantics: copying a phase copies its atoms.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// ---------------------------------------------------------------------------
class Atomo {
public:
  // Index of each text value.
  enum Text {
    kLabel = 0, kMultiplicity, kScatteringName, kX, kY, kZ, kIsoB, kOccupancy,
    kBeta11, kBeta22, kBeta33, kBeta12, kBeta13, kBeta23,
    kTextCount // 14
  };
  // Index of each refinable value (flags and multipliers share this order;
  // refinable value i is text kX + i).
  enum Refinable {
    rX = 0, rY, rZ, rIsoB, rOccupancy, rBeta11, rBeta22, rBeta33, rBeta12, rBeta13, rBeta23,
    kRefinableCount // 11
  };
  // Name under which the codeword table records refinable value i.
  static const char* codewordName(int refinable);

  // Scratch atom: every text empty, every flag clear.
  Atomo();
  // New atom number n (1-based): label "New" + n, coordinates and betas
  // ".00000", multiplicity, scattering name, B and occupancy empty, every
  // multiplier "1.00", every flag clear.
  explicit Atomo(int n);

  // Generic access by index (the named accessors below use these).
  const QString& text(int i) const { return texts_[static_cast<std::size_t>(i)]; }
  void setText(int i, const QString& v) { texts_[static_cast<std::size_t>(i)] = v; }
  std::uint8_t flag(int r) const { return flags_[static_cast<std::size_t>(r)]; }
  void setFlag(int r, std::uint8_t v) { flags_[static_cast<std::size_t>(r)] = v; }
  const QString& multiplier(int r) const { return multipliers_[static_cast<std::size_t>(r)]; }
  void setMultiplier(int r, const QString& v) { multipliers_[static_cast<std::size_t>(r)] = v; }

#define QM_ATOMO_TEXT(Name, idx)                                         \
  QString get##Name() const { return text(idx); }                        \
  void set##Name(const QString& v) { setText(idx, v); }
  QM_ATOMO_TEXT(Label, kLabel)
  QM_ATOMO_TEXT(Multiplicity, kMultiplicity)
  QM_ATOMO_TEXT(ScatteringName, kScatteringName)
  QM_ATOMO_TEXT(X, kX)
  QM_ATOMO_TEXT(Y, kY)
  QM_ATOMO_TEXT(Z, kZ)
  QM_ATOMO_TEXT(IsoB, kIsoB)
  QM_ATOMO_TEXT(Occupancy, kOccupancy)
  QM_ATOMO_TEXT(Beta11, kBeta11)
  QM_ATOMO_TEXT(Beta22, kBeta22)
  QM_ATOMO_TEXT(Beta33, kBeta33)
  QM_ATOMO_TEXT(Beta12, kBeta12)
  QM_ATOMO_TEXT(Beta13, kBeta13)
  QM_ATOMO_TEXT(Beta23, kBeta23)
#undef QM_ATOMO_TEXT

#define QM_ATOMO_REFINABLE(Name, idx)                                                 \
  std::uint8_t is##Name##Refined() const { return flag(idx); }                       \
  void set##Name##Refined(std::uint8_t v) { setFlag(idx, v); }                       \
  QString get##Name##Multiplier() const { return multiplier(idx); }                  \
  void set##Name##Multiplier(const QString& v) { setMultiplier(idx, v); }
  QM_ATOMO_REFINABLE(X, rX)
  QM_ATOMO_REFINABLE(Y, rY)
  QM_ATOMO_REFINABLE(Z, rZ)
  QM_ATOMO_REFINABLE(IsoB, rIsoB)
  QM_ATOMO_REFINABLE(Occupancy, rOccupancy)
  QM_ATOMO_REFINABLE(Beta11, rBeta11)
  QM_ATOMO_REFINABLE(Beta22, rBeta22)
  QM_ATOMO_REFINABLE(Beta33, rBeta33)
  QM_ATOMO_REFINABLE(Beta12, rBeta12)
  QM_ATOMO_REFINABLE(Beta13, rBeta13)
  QM_ATOMO_REFINABLE(Beta23, rBeta23)
#undef QM_ATOMO_REFINABLE

private:
  std::array<QString, kTextCount> texts_;
  std::array<std::uint8_t, kRefinableCount> flags_{};
  std::array<QString, kRefinableCount> multipliers_;
};

// ---------------------------------------------------------------------------
class Fase {
public:
  // Index of each of the 59 texts: 34 values, then the 25 multipliers of the
  // refinable values 9 to 33 (multiplier of value v is text v + 25).
  enum Text {
    kName = 0, kAtomCount, kFormulaUnits, kPrefDir1, kPrefDir2, kPrefDir3, kAfqpa, kWtis,
    kSpaceGroup,
    kScale, kOverallB, kFwhmU, kFwhmV, kFwhmW, kFwhmCT, kFwhmZ, kFwhmX, kFwhmY,
    kCellA, kCellB, kCellC, kCellAlpha, kCellBeta, kCellGamma, kG1, kG2, kAsymmetry,
    kNaLow, kNbLow, kNcLow, kNaHigh, kNbHigh, kNcHigh, kSp7,
    kValueCount, // 34
    kFirstRefinable = kScale,
    kMultiplierOffset = 25, // text kScale + 25 is the scale's multiplier
    kTextCount = 59
  };
  // Index of each refine flag. The flags follow values 9 to 33 except that
  // Z, X and Y come before CT.
  enum Flag {
    fScale = 0, fOverallB, fFwhmU, fFwhmV, fFwhmW, fFwhmZ, fFwhmX, fFwhmY, fFwhmCT,
    fCellA, fCellB, fCellC, fCellAlpha, fCellBeta, fCellGamma, fG1, fG2, fAsymmetry,
    fNaLow, fNbLow, fNcLow, fNaHigh, fNbHigh, fNcHigh, fSp7,
    kFlagCount // 25
  };
  // Text index (9..33) of the value a flag belongs to, and back.
  static int valueOfFlag(int flag);
  static int flagOfValue(int value);
  // Name under which the codeword table records value v (9..33).
  static const char* codewordName(int value);

  // New phase number n (1-based): name "New Phase " + n and the defaults of a
  // fresh phase; refined by default: scale, W, asymmetry and NA low.
  explicit Fase(int n);

  const QString& text(int i) const { return texts_[static_cast<std::size_t>(i)]; }
  void setText(int i, const QString& v) { texts_[static_cast<std::size_t>(i)] = v; }
  std::uint8_t flag(int f) const { return flags_[static_cast<std::size_t>(f)]; }
  void setFlag(int f, std::uint8_t v) { flags_[static_cast<std::size_t>(f)] = v; }

#define QM_FASE_TEXT(Name, idx)                                          \
  QString get##Name() const { return text(idx); }                        \
  void set##Name(const QString& v) { setText(idx, v); }
  QM_FASE_TEXT(Name, kName)
  QM_FASE_TEXT(AtomCountText, kAtomCount)
  QM_FASE_TEXT(FormulaUnits, kFormulaUnits)
  QM_FASE_TEXT(PrefDir1, kPrefDir1)
  QM_FASE_TEXT(PrefDir2, kPrefDir2)
  QM_FASE_TEXT(PrefDir3, kPrefDir3)
  QM_FASE_TEXT(Afqpa, kAfqpa)
  QM_FASE_TEXT(Wtis, kWtis)
  QM_FASE_TEXT(SpaceGroup, kSpaceGroup)
#undef QM_FASE_TEXT

#define QM_FASE_REFINABLE(Name, idx, flg)                                            \
  QString get##Name() const { return text(idx); }                                    \
  void set##Name(const QString& v) { setText(idx, v); }                              \
  QString get##Name##Multiplier() const { return text(idx + kMultiplierOffset); }    \
  void set##Name##Multiplier(const QString& v) { setText(idx + kMultiplierOffset, v); } \
  std::uint8_t is##Name##Refined() const { return flag(flg); }                       \
  void set##Name##Refined(std::uint8_t v) { setFlag(flg, v); }
  QM_FASE_REFINABLE(Scale, kScale, fScale)
  QM_FASE_REFINABLE(OverallB, kOverallB, fOverallB)
  QM_FASE_REFINABLE(FwhmU, kFwhmU, fFwhmU)
  QM_FASE_REFINABLE(FwhmV, kFwhmV, fFwhmV)
  QM_FASE_REFINABLE(FwhmW, kFwhmW, fFwhmW)
  QM_FASE_REFINABLE(FwhmCT, kFwhmCT, fFwhmCT)
  QM_FASE_REFINABLE(FwhmZ, kFwhmZ, fFwhmZ)
  QM_FASE_REFINABLE(FwhmX, kFwhmX, fFwhmX)
  QM_FASE_REFINABLE(FwhmY, kFwhmY, fFwhmY)
  QM_FASE_REFINABLE(CellA, kCellA, fCellA)
  QM_FASE_REFINABLE(CellB, kCellB, fCellB)
  QM_FASE_REFINABLE(CellC, kCellC, fCellC)
  QM_FASE_REFINABLE(CellAlpha, kCellAlpha, fCellAlpha)
  QM_FASE_REFINABLE(CellBeta, kCellBeta, fCellBeta)
  QM_FASE_REFINABLE(CellGamma, kCellGamma, fCellGamma)
  QM_FASE_REFINABLE(G1, kG1, fG1)
  QM_FASE_REFINABLE(G2, kG2, fG2)
  QM_FASE_REFINABLE(Asymmetry, kAsymmetry, fAsymmetry)
  QM_FASE_REFINABLE(NaLow, kNaLow, fNaLow)
  QM_FASE_REFINABLE(NbLow, kNbLow, fNbLow)
  QM_FASE_REFINABLE(NcLow, kNcLow, fNcLow)
  QM_FASE_REFINABLE(NaHigh, kNaHigh, fNaHigh)
  QM_FASE_REFINABLE(NbHigh, kNbHigh, fNbHigh)
  QM_FASE_REFINABLE(NcHigh, kNcHigh, fNcHigh)
  QM_FASE_REFINABLE(Sp7, kSp7, fSp7)
#undef QM_FASE_REFINABLE

  // List operations. Indexes are 0-based and must lie inside the list
  // (callers test them; an index outside is a programming error).
  void addAtomo(const Atomo& atom) { atomos.push_back(atom); }
  void removeAtomo(int j);
  int numAtomos() const { return static_cast<int>(atomos.size()); }

  // The atoms in file order; element access gives the stored atom itself.
  // The atom-count text is a value of its own, not tied to this list.
  std::vector<Atomo> atomos;

private:
  std::array<QString, kTextCount> texts_;
  std::array<std::uint8_t, kFlagCount> flags_{};
};

// ---------------------------------------------------------------------------
class Amostra {
public:
  explicit Amostra(const QString& n = QString()) : name(n) {}

  void addFase(const Fase& phase) { fases.push_back(phase); }
  void removeFase(int i);
  int numFases() const { return static_cast<int>(fases.size()); }

  QString name;
  // The phases in file order; element access gives the stored phase itself.
  std::vector<Fase> fases;
};
