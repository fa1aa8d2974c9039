// Server table page (page 0 of the settings sheet). For now a placeholder
// that shows nothing; the server table replaces it.
#pragma once

#include "ui/sheet/ftp_property_page.h"

namespace wexftp {
class FtpClientSession;
}

namespace wexftp::ui {

struct UiSeams;

class CPageFtpBasic : public CFtpPropertyPage {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 21000;

    CPageFtpBasic(FtpClientSession& session, const UiSeams& seams, QWidget* parent = nullptr);

    QString caption() const override;
    void SetFunctionEnabled(const bool* enabled, bool isActive) override;
    void LoadFromUnit() override;
    void SaveToUnit() override;
    void ApplyReadOnly() override;

protected:
    bool OnInitDialog() override;
};

} // namespace wexftp::ui
