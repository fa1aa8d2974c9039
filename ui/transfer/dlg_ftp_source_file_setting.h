// The transfer source panel of the file transfer dialog: the source file
// below its root (the server's root directory for GET, "/MMC/" for PUT), the
// full path it makes, and whether the source file is deleted after a
// successful transfer.
#pragma once

#include "res/forms/source_file_panel.h"
#include "ui/transfer/transfer_panel.h"

#include "WexFTPClient.h"

#include <QWidget>
#include <string>
#include <string_view>

namespace wexftp::ui {

class CWexEdit;
class PathField;
class Prompter;

class CDlgFtpSourceFileSetting : public QWidget, public TransferPanel {
    Q_OBJECT
public:
    // Built from its template, hidden.
    explicit CDlgFtpSourceFileSetting(QWidget* parent = nullptr);
    ~CDlgFtpSourceFileSetting() override;

    // The stored source path below root (as stored when it does not begin
    // with root) and the delete bit.
    void load(const FtpFileTransSetting& entry, std::string_view root);
    // The same below the root set last.
    void loadEntry(const FtpFileTransSetting& entry) override;
    void storeEntry(FtpFileTransSetting& entry) override { store(entry); }
    // The source file check sequence, then for a file transfer the full paths'
    // length and the memory card's characters.
    std::optional<rules::Refusal> checkEntry(const TransferCheck& check) override;
    QWidget* fieldControl(rules::Field field) const override;
    QWidget& widget() override { return *this; }
    // serverSide: the source lies on the server (GET), the display begins with "~".
    void setRoot(std::string_view root, bool serverSide);
    // Root followed by the typed file.
    std::string fullSourcePath() const;
    std::string fileNamePart() const;

    // The source file check sequence on the edit: its repairs are written
    // back and reported, a refusal is shown and puts the focus into the edit.
    bool validate(Prompter& prompter, bool get);
    // The source file check sequence: repairs written back and reported, the refusal returned.
    std::optional<rules::Refusal> checkSourceFile(Prompter& prompter, bool get);
    // The full source path into the entry's source path field; the delete bit
    // set when its box is checked (the entry's other bits are the dialog's).
    void store(FtpFileTransSetting& entry) const;

    // Enables or disables every control of the panel.
    void setControlsEnabled(bool enabled);
    CWexEdit* sourceEdit() const { return form_.sourceFile; }

private:
    SourceFilePanelForm form_;
    PathField* path_ = nullptr;
    bool serverSide_ = false;
};

} // namespace wexftp::ui
