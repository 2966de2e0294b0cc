#pragma once
// Moves a step window's values between its controls and an example of the
// store, by the tables of wizard/core/example_store.h: each entry names the
// key and the control (by object name) that holds the value.
//
// Defaults button:   fillFromExample(this, ExampleStore(),
//                        exampleSection(wizard::chosenExample(), ExampleSection::ThirdParameterWindow),
//                        thirdParameterWindowValues());
// Next, new-example: writeExample(this, store, exampleSection(wizard::exampleName(), ...), values);
#include "wizard/core/example_store.h"

#include <vector>

class QWidget;
namespace platform {
class RadioGroup;
}

namespace quarnel::wizard {

// How stored flags reach the check boxes.
enum class FlagFill {
  TickAndUntick, // "1" ticks, anything else unticks
  TickOnly,      // "1" ticks; a box already ticked stays ticked
};

// Puts a stored index into a radio group: below 0 chooses no item, past the
// last item chooses the last. A change runs the group's handler as a user's
// choice would.
void setStoredItemIndex(platform::RadioGroup* group, int stored);

// Fills the controls of `window` from `section`, in table order, with the
// table's default for a missing key; entries not read by Defaults are
// skipped. Texts go into edits, indexes into radio groups, flags into check
// boxes. An index that is not an integer raises the conversion error at that
// key; the controls filled before it keep their new values.
void fillFromExample(QWidget* window, const ExampleStore& store, const QString& section,
                     const std::vector<StoredValue>& values, FlagFill flags = FlagFill::TickAndUntick);

// Writes the controls' values to `section` in table order (an unticked box
// writes nothing). A failed write raises "Unable to write to <path>" at that
// key; the keys before it stay written.
void writeExample(QWidget* window, ExampleStore& store, const QString& section,
                  const std::vector<StoredValue>& values);

} // namespace quarnel::wizard
