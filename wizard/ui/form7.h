#pragma once
#include <QDialog>

namespace quarnel {

// An empty window "Powder Difraction" that nothing shows; it has no controls.
class TForm7 : public QDialog {
  Q_OBJECT
public:
  TForm7();
};

extern TForm7* Form7;

} // namespace quarnel
