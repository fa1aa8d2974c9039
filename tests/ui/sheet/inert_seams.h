// Seams for programs that show the sheet without a user: every box answers
// No, every file dialog is cancelled, modal dialogs are not run.
#pragma once

#include "host/host_services.h"
#include "text/clock.h"
#include "ui/kit/seams/ui_seams.h"

#include <QDialog>

namespace wexftp::ui::test {

class InertPrompter final : public Prompter {
public:
    MsgAnswer show(QWidget*, const MessageBoxRequest&) override { return MsgAnswer::No; }
};

class InertFileDialogs final : public FileDialogs {
public:
    std::optional<std::filesystem::path> saveFileName(QWidget*, const FileDialogRequest&) override
    {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> openFileName(QWidget*, const FileDialogRequest&) override
    {
        return std::nullopt;
    }
};

class InertModalRunner final : public ModalRunner {
public:
    int run(QDialog&) override { return QDialog::Rejected; }
};

struct InertSeams {
    InertPrompter prompter;
    InertFileDialogs fileDialogs;
    FixedClock clock{std::nullopt};
    InertModalRunner modal;
    FtpHostServices hostServices;
    UiSeams seams{prompter, fileDialogs, clock, modal, {hostServices}};
};

} // namespace wexftp::ui::test
