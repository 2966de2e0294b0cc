#pragma once
// The wizard windows build their controls with the program's shared builders
// (named controls, click handlers inside the error guard), under the names
// the wizard has always called them by.
#include "platform/ui/named_controls.h"

namespace quarnel::wizard {

using platform::fitWidth;
using platform::makeButton;
using platform::makeEdit;
using platform::makeLabel;
using platform::onClick;

} // namespace quarnel::wizard
