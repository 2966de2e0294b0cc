#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's ICF text window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tforminputfile : public QDialog {
  Q_OBJECT
public:
  Tforminputfile();
};

extern Tforminputfile* forminputfile;

} // namespace quarnel
