#include "editor/core/model.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

TEST(FaseDefaults, NewPhaseOneHasTheDefaultsOfAFreshPhase) {
  const Fase f(1);
  EXPECT_EQ(f.getName(), "New Phase 1");
  EXPECT_EQ(f.getAtomCountText(), "0");
  EXPECT_EQ(f.getFormulaUnits(), "");
  EXPECT_EQ(f.getPrefDir1(), ".00");
  EXPECT_EQ(f.getPrefDir2(), ".00");
  EXPECT_EQ(f.getPrefDir3(), ".00");
  EXPECT_EQ(f.getAfqpa(), "1.0000");
  EXPECT_EQ(f.getWtis(), "");
  EXPECT_EQ(f.getSpaceGroup(), "");
  EXPECT_EQ(f.getScale(), ".139E-02");
  EXPECT_EQ(f.getFwhmW(), ".100");
  EXPECT_EQ(f.getAsymmetry(), ".100");
  EXPECT_EQ(f.getNaLow(), ".100");
  for (const QString& cell : {f.getCellA(), f.getCellB(), f.getCellC(), f.getCellAlpha(),
                              f.getCellBeta(), f.getCellGamma()})
    EXPECT_EQ(cell, ".0000");
  for (const QString& v : {f.getOverallB(), f.getFwhmU(), f.getFwhmV(), f.getFwhmCT(),
                           f.getFwhmZ(), f.getFwhmX(), f.getFwhmY(), f.getG1(), f.getG2(),
                           f.getNbLow(), f.getNcLow(), f.getNaHigh(), f.getNbHigh(),
                           f.getNcHigh(), f.getSp7()})
    EXPECT_EQ(v, ".000");
  for (int m = Fase::kFirstRefinable + Fase::kMultiplierOffset; m < Fase::kTextCount; ++m)
    EXPECT_EQ(f.text(m), "1.00") << "multiplier text " << m;
  EXPECT_EQ(f.getSp7Multiplier(), "1.00");
  EXPECT_EQ(f.numAtomos(), 0);
}

TEST(FaseDefaults, ExactlyScaleWAsymmetryAndNaLowAreRefined) {
  const Fase f(7);
  EXPECT_EQ(f.getName(), "New Phase 7");
  for (int flag = 0; flag < Fase::kFlagCount; ++flag) {
    const bool expected = flag == 0 || flag == 4 || flag == 17 || flag == 18;
    EXPECT_EQ(f.flag(flag), expected ? 1 : 0) << "flag " << flag;
  }
  EXPECT_EQ(f.isScaleRefined(), 1);
  EXPECT_EQ(f.isFwhmWRefined(), 1);
  EXPECT_EQ(f.isAsymmetryRefined(), 1);
  EXPECT_EQ(f.isNaLowRefined(), 1);
}

TEST(FaseFlags, ZXYComeBeforeCT) {
  Fase f(1);
  f.setFlag(5, 1);
  EXPECT_EQ(f.isFwhmZRefined(), 1);
  EXPECT_EQ(f.isFwhmCTRefined(), 0);
  f.setFlag(8, 1);
  EXPECT_EQ(f.isFwhmCTRefined(), 1);
  f.setFwhmXRefined(1);
  EXPECT_EQ(f.flag(6), 1);
  f.setFwhmYRefined(1);
  EXPECT_EQ(f.flag(7), 1);
  // The flag of a value and the value of a flag agree for every flag.
  for (int flag = 0; flag < Fase::kFlagCount; ++flag)
    EXPECT_EQ(Fase::flagOfValue(Fase::valueOfFlag(flag)), flag);
  EXPECT_EQ(Fase::valueOfFlag(5), Fase::kFwhmZ);
  EXPECT_EQ(Fase::valueOfFlag(8), Fase::kFwhmCT);
  EXPECT_STREQ(Fase::codewordName(Fase::kFwhmCT), "ct");
  EXPECT_STREQ(Fase::codewordName(Fase::kFwhmZ), "z");
  EXPECT_STREQ(Fase::codewordName(Fase::kCellGamma), "gamma");
  EXPECT_STREQ(Fase::codewordName(Fase::kSp7), "sp7");
}

TEST(FaseValues, TextsAreStoredUnchanged) {
  Fase f(1);
  for (const QString& t : {QString("0,25"), QString("abc"), QString(""), QString(" 1.5 ")}) {
    f.setScale(t);
    EXPECT_EQ(f.getScale(), t);
  }
  f.setCellAMultiplier("0.50");
  EXPECT_EQ(f.getCellAMultiplier(), "0.50");
  EXPECT_EQ(f.text(Fase::kCellA + Fase::kMultiplierOffset), "0.50");
  f.setAtomCountText("3"); // not tied to the atom list
  EXPECT_EQ(f.numAtomos(), 0);
}

TEST(AtomoDefaults, NewAtomThree) {
  const Atomo a(3);
  EXPECT_EQ(a.getLabel(), "New3");
  EXPECT_EQ(a.getMultiplicity(), "");
  EXPECT_EQ(a.getScatteringName(), "");
  EXPECT_EQ(a.getIsoB(), "");
  EXPECT_EQ(a.getOccupancy(), "");
  for (const QString& v : {a.getX(), a.getY(), a.getZ(), a.getBeta11(), a.getBeta22(),
                           a.getBeta33(), a.getBeta12(), a.getBeta13(), a.getBeta23()})
    EXPECT_EQ(v, ".00000");
  for (int r = 0; r < Atomo::kRefinableCount; ++r) {
    EXPECT_EQ(a.multiplier(r), "1.00");
    EXPECT_EQ(a.flag(r), 0);
  }
}

TEST(AtomoDefaults, ScratchAtomIsEmpty) {
  const Atomo a;
  for (int t = 0; t < Atomo::kTextCount; ++t) EXPECT_EQ(a.text(t), "");
  for (int r = 0; r < Atomo::kRefinableCount; ++r) {
    EXPECT_EQ(a.multiplier(r), "");
    EXPECT_EQ(a.flag(r), 0);
  }
}

TEST(AtomoAccessors, NamedAccessorsReachTheirOwnSlot) {
  Atomo a(1);
  a.setOccupancyRefined(1);
  a.setOccupancyMultiplier("0.30");
  a.setBeta23("0.001");
  EXPECT_EQ(a.flag(Atomo::rOccupancy), 1);
  EXPECT_EQ(a.multiplier(Atomo::rOccupancy), "0.30");
  EXPECT_EQ(a.text(Atomo::kBeta23), "0.001");
  EXPECT_STREQ(Atomo::codewordName(Atomo::rIsoB), "b0");
  EXPECT_STREQ(Atomo::codewordName(Atomo::rOccupancy), "n");
}

Fase phaseWithAtoms(int n, int atoms) {
  Fase f(n);
  for (int i = 1; i <= atoms; ++i) f.addAtomo(Atomo(i));
  f.setAtomCountText(QString::number(atoms));
  return f;
}

TEST(AmostraLists, RemovingPhaseZeroShiftsTheOthersDown) {
  Amostra s;
  s.addFase(phaseWithAtoms(1, 1));
  s.addFase(phaseWithAtoms(2, 2));
  s.addFase(phaseWithAtoms(3, 3));
  s.fases[2].setFwhmURefined(1);
  s.removeFase(0);
  ASSERT_EQ(s.numFases(), 2);
  EXPECT_EQ(s.fases[0].getName(), "New Phase 2");
  EXPECT_EQ(s.fases[0].numAtomos(), 2);
  EXPECT_EQ(s.fases[1].getName(), "New Phase 3");
  EXPECT_EQ(s.fases[1].numAtomos(), 3);
  EXPECT_EQ(s.fases[1].isFwhmURefined(), 1);
  s.removeFase(1);
  s.removeFase(0);
  EXPECT_EQ(s.numFases(), 0);
}

TEST(AmostraLists, AddingCopiesAndIndexingReachesTheStoredPhase) {
  Amostra s;
  Fase f(1);
  s.addFase(f);
  f.setName("changed later");
  EXPECT_EQ(s.fases[0].getName(), "New Phase 1");
  s.fases[0].setName("changed through index");
  EXPECT_EQ(s.fases[0].getName(), "changed through index");
}

TEST(FaseLists, CopyingAPhaseCopiesItsAtoms) {
  const Fase source = phaseWithAtoms(1, 2);
  Fase copy = source;
  copy.atomos[1].setLabel("O2");
  EXPECT_EQ(source.atomos[1].getLabel(), "New2");
  Fase assigned(9);
  assigned = source;
  assigned.atomos[0].setX("0.5");
  EXPECT_EQ(source.atomos[0].getX(), ".00000");
  EXPECT_EQ(assigned.numAtomos(), 2);
}

TEST(FaseLists, RemoveAtomShiftsLaterAtoms) {
  Fase f = phaseWithAtoms(1, 3);
  f.removeAtomo(1);
  ASSERT_EQ(f.numAtomos(), 2);
  EXPECT_EQ(f.atomos[0].getLabel(), "New1");
  EXPECT_EQ(f.atomos[1].getLabel(), "New3");
  EXPECT_EQ(f.getAtomCountText(), "3"); // the count text is the caller's business
  EXPECT_THROW(f.removeAtomo(2), std::out_of_range);
}

} // namespace
