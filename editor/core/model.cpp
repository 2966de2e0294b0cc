#include "editor/core/model.h"

#include <cassert>
#include <stdexcept>

namespace {

const char* const kAtomCodewordNames[Atomo::kRefinableCount] = {
    "x", "y", "z", "b0", "n", "b11", "b22", "b33", "b12", "b13", "b23"};

// Codeword names of phase values 9 to 33, in value order.
const char* const kPhaseCodewordNames[25] = {
    "sf", "q", "u", "v", "w", "ct", "z", "x", "y", "a", "b", "c", "alpha",
    "beta", "gamma", "g1", "g2", "ap", "nal", "nbl", "ncl", "nah", "nbh", "nch", "sp7"};

// Value index of each flag.
const int kValueOfFlag[Fase::kFlagCount] = {
    Fase::kScale, Fase::kOverallB, Fase::kFwhmU, Fase::kFwhmV, Fase::kFwhmW,
    Fase::kFwhmZ, Fase::kFwhmX, Fase::kFwhmY, Fase::kFwhmCT,
    Fase::kCellA, Fase::kCellB, Fase::kCellC, Fase::kCellAlpha, Fase::kCellBeta,
    Fase::kCellGamma, Fase::kG1, Fase::kG2, Fase::kAsymmetry,
    Fase::kNaLow, Fase::kNbLow, Fase::kNcLow, Fase::kNaHigh, Fase::kNbHigh,
    Fase::kNcHigh, Fase::kSp7};

void checkIndex(int i, std::size_t size, const char* what) {
  if (i < 0 || static_cast<std::size_t>(i) >= size)
    throw std::out_of_range(what);
}

} // namespace

const char* Atomo::codewordName(int refinable) {
  assert(refinable >= 0 && refinable < kRefinableCount);
  return kAtomCodewordNames[refinable];
}

Atomo::Atomo() = default;

Atomo::Atomo(int n) {
  setLabel(QStringLiteral("New") + QString::number(n));
  const QString zero5 = QStringLiteral(".00000");
  for (int i : {kX, kY, kZ, kBeta11, kBeta22, kBeta33, kBeta12, kBeta13, kBeta23})
    setText(i, zero5);
  for (auto& m : multipliers_) m = QStringLiteral("1.00");
}

int Fase::valueOfFlag(int flag) {
  assert(flag >= 0 && flag < kFlagCount);
  return kValueOfFlag[flag];
}

int Fase::flagOfValue(int value) {
  for (int f = 0; f < kFlagCount; ++f)
    if (kValueOfFlag[f] == value) return f;
  assert(false && "not a refinable phase value");
  return -1;
}

const char* Fase::codewordName(int value) {
  assert(value >= kFirstRefinable && value < kValueCount);
  return kPhaseCodewordNames[value - kFirstRefinable];
}

Fase::Fase(int n) {
  setName(QStringLiteral("New Phase ") + QString::number(n));
  setAtomCountText(QStringLiteral("0"));
  setPrefDir1(QStringLiteral(".00"));
  setPrefDir2(QStringLiteral(".00"));
  setPrefDir3(QStringLiteral(".00"));
  setAfqpa(QStringLiteral("1.0000"));
  // #FU, WTIS and the space group stay empty.
  for (int v = kFirstRefinable; v < kValueCount; ++v) setText(v, QStringLiteral(".000"));
  setScale(QStringLiteral(".139E-02"));
  setFwhmW(QStringLiteral(".100"));
  setAsymmetry(QStringLiteral(".100"));
  setNaLow(QStringLiteral(".100"));
  for (int v = kCellA; v <= kCellGamma; ++v) setText(v, QStringLiteral(".0000"));
  for (int v = kFirstRefinable; v < kValueCount; ++v)
    setText(v + kMultiplierOffset, QStringLiteral("1.00"));
  setScaleRefined(1);
  setFwhmWRefined(1);
  setAsymmetryRefined(1);
  setNaLowRefined(1);
}

void Fase::removeAtomo(int j) {
  checkIndex(j, atomos.size(), "Fase::removeAtomo: atom index out of range");
  atomos.erase(atomos.begin() + j);
}

void Amostra::removeFase(int i) {
  checkIndex(i, fases.size(), "Amostra::removeFase: phase index out of range");
  fases.erase(fases.begin() + i);
}
