#include "editor/core/document.h"

namespace quarnel {

Amostra theAmostra{QString()};
CodewordTable theCodewords;

} // namespace quarnel
