#pragma once
#include <functional>

class QDialog;

namespace platform {

// Runs a dialog modally and returns its result (QDialog::Accepted or
// Rejected). Tests replace the run with a hook that answers the dialog without
// blocking; an empty hook restores QDialog::exec.
using ModalHook = std::function<int(QDialog& dialog)>;
void setModalHook(ModalHook hook);
int runModal(QDialog& dialog);

} // namespace platform
