// File transfer table page (page 1 of the settings sheet). For now a placeholder
// that shows nothing; the file transfer table replaces it.
#pragma once

#include "ui/sheet/ftp_property_page.h"

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

struct UiSeams;

class CPageFtpFileTrans : public CFtpPropertyPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 21001;

    CPageFtpFileTrans(FtpClientSession& session, const UiSeams& seams, QWidget* parent = nullptr);

    void SetFunctionEnabled(const bool* enabled, bool isActive) override;
    void LoadFromUnit() override;
    void SaveToUnit() override;
    void ApplyReadOnly() override;

protected:
    bool OnInitDialog() override;
};

} // namespace wexftp::ui
