// The one place where modal dialogs run, so that a test can drive a dialog
// that a page opens.
#pragma once

class QDialog;

namespace wexftp::ui {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Runs dialog modally and returns its result (QDialog::Accepted = 1 or Rejected = 0).
    virtual int run(QDialog& dialog) = 0;
};

} // namespace wexftp::ui
