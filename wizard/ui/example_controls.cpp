#include "wizard/ui/example_controls.h"

#include "platform/ui/radio_group.h"

#include <QCheckBox>
#include <QLineEdit>
#include <stdexcept>

namespace quarnel::wizard {

namespace {
template <class T>
T* control(QWidget* window, const StoredValue& v) {
  T* c = window->findChild<T*>(QString::fromLatin1(v.control));
  if (!c) throw std::logic_error(std::string("The window has no control ") + v.control);
  return c;
}
} // namespace

void setStoredItemIndex(platform::RadioGroup* group, int stored) {
  group->setItemIndex(clampItemIndex(stored, group->count()));
}

void fillFromExample(QWidget* window, const ExampleStore& store, const QString& section,
                     const std::vector<StoredValue>& values, FlagFill flags) {
  for (const StoredValue& v : values) {
    if (!v.readByDefaults) continue;
    const QString key = QString::fromLatin1(v.key);
    const QString fallback = QString::fromLatin1(v.fallback);
    switch (v.kind) {
    case StoredKind::Text:
      control<QLineEdit>(window, v)->setText(store.readText(section, key, fallback));
      break;
    case StoredKind::Index:
      setStoredItemIndex(control<platform::RadioGroup>(window, v), store.readIndex(section, key, fallback));
      break;
    case StoredKind::Flag: {
      auto* box = control<QCheckBox>(window, v);
      const bool ticked = store.readText(section, key, fallback) == QStringLiteral("1");
      if (ticked || flags == FlagFill::TickAndUntick) box->setChecked(ticked);
      break;
    }
    }
  }
}

void writeExample(QWidget* window, ExampleStore& store, const QString& section,
                  const std::vector<StoredValue>& values) {
  for (const StoredValue& v : values) {
    const QString key = QString::fromLatin1(v.key);
    switch (v.kind) {
    case StoredKind::Text:
      store.writeText(section, key, control<QLineEdit>(window, v)->text());
      break;
    case StoredKind::Index:
      store.writeIndex(section, key, control<platform::RadioGroup>(window, v)->itemIndex());
      break;
    case StoredKind::Flag:
      store.writeFlag(section, key, control<QCheckBox>(window, v)->isChecked());
      break;
    }
  }
}

} // namespace quarnel::wizard
