#pragma once
#include <QDialog>

namespace quarnel {

// Step one of the wizard: the job-level choices.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditfile : public QDialog {
  Q_OBJECT
public:
  TEditfile();
};

extern TEditfile* Editfile;

} // namespace quarnel
