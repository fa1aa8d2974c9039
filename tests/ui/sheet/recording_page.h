// A sheet page that records every call the sheet makes into it, so that
// tests can prove the order of calls across the three pages.
#pragma once

#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/make_child.h"
#include "ui/sheet/ftp_property_page.h"

#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

namespace wexftp::ui::test {

// Calls of all pages of one sheet, in order: "<page>:<call>", for example
// "0:Load", "1:Enable(on,active)", "2:ReadOnly", "0:Check".
struct CallLog {
    std::vector<std::string> calls;
    bool withActivation = false; // also record "n:Active" and "n:Kill"
    void add(int page, const std::string& call) { calls.push_back(std::to_string(page) + ":" + call); }
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

class RecordingPage : public CFtpPropertyPage {
public:
    // An edit with this control number lives on every recording page.
    static constexpr int kEditId = 30000;

    RecordingPage(int index, CallLog& log, QWidget* parent)
        : CFtpPropertyPage(21000 + index, parent), index_(index), log_(log)
    {
    }

    void OnSetActive() override
    {
        if (log_.withActivation) log_.add(index_, "Active");
    }
    bool OnKillActive() override
    {
        if (log_.withActivation) log_.add(index_, "Kill");
        return mayLeave;
    }

    std::function<bool()> onCheck;
    std::function<void()> onSave;
    std::function<void(QWidget* page)> onInit; // adds controls to the page
    bool initResult = true;
    bool mayLeave = true;
    bool functionEnabled = false;
    QLineEdit* edit = nullptr;

protected:
    void onSetFunctionEnabled(bool enabled, bool isActive) override
    {
        functionEnabled = enabled;
        log_.add(index_, std::string("Enable(") + (enabled ? "on" : "off") + (isActive ? ",active)" : ")"));
    }
    void onLoadFromUnit() override { log_.add(index_, "Load"); }
    void onSaveToUnit() override
    {
        log_.add(index_, "Save");
        if (onSave) onSave();
    }
    bool onCheckInput() override
    {
        log_.add(index_, "Check");
        if (onCheck) return onCheck();
        return true;
    }
    void onApplyReadOnly() override { log_.add(index_, "ReadOnly"); }

    bool OnInitDialog() override
    {
        log_.add(index_, "Init");
        if (!initResult) return false;
        edit = makeChild<QLineEdit>(this);
        tagControl(*edit, kEditId);
        if (onInit) onInit(this);
        LoadFromUnit();
        return true;
    }

private:
    int index_;
    CallLog& log_;
};

} // namespace wexftp::ui::test
