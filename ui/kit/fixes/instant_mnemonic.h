// A check box or radio button chosen by its mnemonic takes effect at once, as
// on the platform the windows follow. Qt presses it after a 100 ms animation,
// so an Enter typed right after the mnemonic ran OK on the old state.
#pragma once

#include <QObject>

class QAbstractButton;

namespace wexftp::ui {

// From now on the button's mnemonic clicks it at once (an ambiguous one, shared
// with another control, still only moves the focus, as Qt does).
void clickAtOnceOnMnemonic(QAbstractButton& button);

class InstantMnemonic : public QObject {
    Q_OBJECT
public:
    // Use clickAtOnceOnMnemonic; public for makeChild.
    explicit InstantMnemonic(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace wexftp::ui
