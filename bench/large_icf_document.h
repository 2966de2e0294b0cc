#pragma once
// The large document the ICF benchmarks read and write: 8 phases of 64 atoms
// each, 256 refined parameters (5 global, 40 phase rows, 211 atom rows).
#include "editor/core/codeword_table.h"
#include "editor/core/icf_globals.h"
#include "editor/core/model.h"

struct LargeIcfDocument {
  IcfGlobals g;
  Amostra s;
  CodewordTable t;

  LargeIcfDocument() {
    t.cutToTitleRow();
    t.writeTitles();
    for (const char* n : {"zer", "disp", "back1", "back2", "back3"}) t.AddRefinedParameter(-1, -1, n);
    for (int k = 0; k < 8; ++k) {
      Fase f(k + 1);
      f.setSpaceGroup("P m -3 m");
      f.setCellA("5.4307");
      f.setCellB("5.4307");
      f.setCellC("5.4307");
      f.setCellAlpha("90.0000");
      f.setCellBeta("90.0000");
      f.setCellGamma("90.0000");
      for (int j = 0; j < 64; ++j) {
        Atomo a(j + 1);
        a.setLabel(QString("A%1").arg(j));
        a.setMultiplicity("8");
        a.setScatteringName("SI");
        a.setX("0.125");
        a.setY("0.125");
        a.setZ("0.125");
        a.setIsoB("0.5");
        a.setOccupancy("1.0");
        f.addAtomo(a);
      }
      f.setAtomCountText("64");
      s.addFase(f);
      for (const char* n : {"sf", "w", "ap", "nal", "a b c"}) t.AddRefinedParameter(k, -1, n);
    }
    for (int i = 0; t.maxs() < 256; ++i) {
      const char* names[] = {"x y z", "b0", "n"};
      t.AddRefinedParameter(i % 8, (i / 8) % 64, names[i % 3]);
    }
    g.Label49 = "8";
  }
};
