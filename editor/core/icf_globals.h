#pragma once
// The global values of an Input Control File as the main window's controls
// hold them: everything of the file that is not a phase, an atom or a
// codeword. The window takes this snapshot of its controls before the ICF is
// composed (ComposeIcf), and the ICF reader fills one that the window then
// shows. Field names are the names of the controls they mirror.
//
// Every edit is kept as the text it holds, exactly as typed or read (decimal
// commas, blanks and all); a radio group as its chosen item index (-1 when no
// item is chosen); a check box as ticked or not; a caption as its text. The
// defaults are the start values of the controls.
#include <QString>
#include <vector>

// Two texts of one grid row (a background point, an excluded region, a
// (Posi, Scat) pair of a scattering set).
struct IcfPair {
  QString first;
  QString second;
  bool operator==(const IcfPair&) const = default;
};

// One scattering set of page "Optional Parameters" (a row of the set table
// `scat2` with its pairs from the pair store `datascat`).
struct IcfScatteringSet {
  QString mode;  // scat2 column 0: "1" coefficients; any other text a table of pairs
  QString nam;   // symbol identifying the set (atom), at most 4 characters
  QString dfp;   // f' (X-ray jobs) or the scattering length b (neutron jobs)
  QString dfpp;  // f'' (X-ray jobs only)
  QString aw;    // atomic weight
  // Coefficients of the analytic approximation to f (mode "1").
  QString a1, a2, a3, a4;
  QString b1, b2, b3, b4;
  QString c;
  // (Posi, Scat) pairs of a set given as a table, in entry order:
  // Posi = sin(theta)/lambda, Scat = f.
  std::vector<IcfPair> pairs;
  bool isCoefficientSet() const { return mode == QStringLiteral("1"); }
  bool operator==(const IcfScatteringSet&) const = default;
};

struct IcfGlobals {
  // --- page "Main" ---------------------------------------------------------
  QString Ititle;                    // title (line 1)
  int optjobtyp = 0;                 // job type: 0 X-ray, 1 neutron, 2 calculation only X-ray,
                                     // 3 calculation only neutron
  int optnprof = 5;                  // profile function, 0..7
  QString Label49 = QStringLiteral("0");  // caption: the number of phases to write
  int optnbckgd = 0;                 // background model: 0 refined polynomial, 1 read from
                                     // file, 2 interpolated between points, 3 physically based
  int optinstrm = 0;                 // instrument, 0..1
  int optipref = 1;                  // preferred-orientation function, 0..1
  int optasym = 0;                   // asymmetry model, 0..1
  int optiabsr = 0;                  // surface-roughness model item, 0..3 (the file holds it + 1)
  int optidata = 1;                  // diffraction data-file format, 0..7
  int internalStandardPhase = 0;     // number of the internal-standard phase (line 2, field 12)
  QString lambda1 = QStringLiteral("1.54050");
  QString lambda2 = QStringLiteral("1.54430");
  QString ratio = QStringLiteral(".50000");

  // --- page "Further Parameters and Flags" (output flags, line 3) ----------
  bool iot = false;
  bool ipl = false;                  // line-printer plot (adds the plot line, see iscale/idif)
  bool ipc1 = true;
  bool ipc2 = true;
  bool RadioButton3 = true;          // with ipc2: phases reported directly
  bool RadioButton4 = false;         // with ipc2: Fobs and Fcalc in A+iB form
  bool mat = true;
  bool nxt = true;
  bool lst = true;
  bool ecalst2 = false;
  bool ecalst3 = false;
  bool ipl1 = false;
  bool ipl2 = false;
  bool iplst1 = true;
  bool iplst2 = false;
  bool ploss = false;
  bool plcal = false;
  bool plpol = false;
  bool plcom = false;
  bool pldis = false;
  bool plam = false;
  bool plotbig = false;
  // instrument constants (line 4)
  QString bkpos = QStringLiteral("90.0000");
  QString wdt = QStringLiteral("8.0000");
  QString cthm = QStringLiteral(".8009");
  QString tmr = QStringLiteral("1.0000");
  QString rlim = QStringLiteral("45.0000");
  QString sw = QStringLiteral(".0000");
  // cycles, convergence and relaxation (line 5)
  QString mcycle = QStringLiteral("5");
  QString eps = QStringLiteral(".10");
  QString relax1 = QStringLiteral(".95");
  QString relax2 = QStringLiteral(".95");
  QString relax3 = QStringLiteral(".95");
  QString relax4 = QStringLiteral(".95");

  // --- page "Optional Parameters" -------------------------------------------
  // calculation range of the calculation-only job types (line 5)
  QString thmin = QStringLiteral("0.0");
  QString step = QStringLiteral("0.0");
  QString thmax = QStringLiteral("0.0");
  // Background points (grid StringGrid1, its entry rows only: no title row,
  // no empty last row): position, intensity. Written for model 2 only; the
  // count in line 2 is the number of points.
  std::vector<IcfPair> backgroundPoints;
  // Excluded regions (grid StringGrid3, entry rows only): low, high. The
  // count in line 2 is the number of regions.
  std::vector<IcfPair> excludedRegions;
  // Scattering sets, set 1 first (the set being edited taken as its edits
  // show it). The count in line 2 is the number of sets.
  std::vector<IcfScatteringSet> scatteringSets;

  // --- page "Refinable Global Parameters" (values; codewords come from the
  // codeword table) ------------------------------------------------------
  QString zer = QStringLiteral(".0000");
  QString disp = QStringLiteral(".0000");
  QString transp = QStringLiteral(".0000");
  QString p = QStringLiteral(".0000");
  QString Edit14 = QStringLiteral(".0000");   // surface roughness q
  QString r = QStringLiteral("1.0000");
  QString t = QStringLiteral(".0000");
  QString back1 = QStringLiteral(".00");
  QString back2 = QStringLiteral(".00");
  QString back3 = QStringLiteral(".00");
  QString back4 = QStringLiteral(".00");
  QString back5 = QStringLiteral(".00");
  QString back6 = QStringLiteral(".00");
  // Scale of the amorphous pattern and the two monochromator band-pass
  // values: written for the physically based background (model 3) only.
  QString am = QStringLiteral(".0000");
  QString mon1 = QStringLiteral(".0000");
  QString mon2 = QStringLiteral(".0000");

  // --- page "Plotter Controls" ----------------------------------------------
  // Counts per character of the line-printer plot: written when ipl is ticked.
  QString iscale;
  QString idif;

  // --- dialog "Alternative physically based background options" -------------
  int optias = -1;    // absorption correction, -1 none chosen (written as 0)
  int optfondo = -1;  // background module, -1 none chosen (written as 0)

  bool operator==(const IcfGlobals&) const = default;
};
