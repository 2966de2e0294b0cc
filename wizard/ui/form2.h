#pragma once
#include <QDialog>

namespace quarnel {

// An empty window that nothing shows; it has no controls.
class TForm2 : public QDialog {
  Q_OBJECT
public:
  TForm2();
};

extern TForm2* Form2;

} // namespace quarnel
