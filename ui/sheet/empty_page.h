// A page of the sheet whose table is not built yet: it has its tab and
// template, and answers the page operations by doing nothing.
#pragma once

#include "ui/sheet/ftp_property_page.h"

namespace wexftp::ui {

class CEmptyPage : public CFtpPropertyPage {
    Q_OBJECT
public:
    using CFtpPropertyPage::CFtpPropertyPage;

protected:
    bool OnInitDialog() override { return true; }
    void onSetFunctionEnabled(bool, bool) override {}
    void onLoadFromUnit() override {}
    void onSaveToUnit() override {}
    void onApplyReadOnly() override {}
};

} // namespace wexftp::ui
