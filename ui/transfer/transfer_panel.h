// What the file transfer dialog asks of the panel below its destination: the
// source file panel or the device panel, whichever the object and direction
// call for. The dialog holds the one in use and does not ask which it is.
#pragma once

#include "rules/message.h"

#include "WexFTPClient.h"

#include <optional>
#include <string_view>

class QWidget;

namespace wexftp::ui {

class Prompter;

// What a panel's check needs of the dialog.
struct TransferCheck {
    Prompter& prompter;                   // for what a check repairs and reports
    std::string_view destinationFullPath; // code-page bytes, with its root
    bool get;
    bool device;
};

class TransferPanel {
public:
    virtual ~TransferPanel() = default;
    // The panel's part of the entry.
    virtual void loadEntry(const FtpFileTransSetting& entry) = 0;
    // The panel's part into the entry (the entry's other fields are the dialog's).
    virtual void storeEntry(FtpFileTransSetting& entry) = 0;
    // The first refusal of the panel's fields, with the field it names; repairs
    // are written back and reported on the way.
    virtual std::optional<rules::Refusal> checkEntry(const TransferCheck& check) = 0;
    // The control the user sees for a field; nullptr for a field the panel lacks.
    virtual QWidget* fieldControl(rules::Field field) const = 0;
    virtual QWidget& widget() = 0;

protected:
    TransferPanel() = default;
    TransferPanel(const TransferPanel&) = default;
    TransferPanel& operator=(const TransferPanel&) = default;
};

} // namespace wexftp::ui
