/*
 * Puts the device panel into a dialog with OK and Cancel so that tests can drive it like a user.
 * The constructor loads the panel from its own copy of the entry, and accepting writes the panel
 * back into that copy, so the caller's entry stays untouched.
 */
#include "device_panel_dialog.h"

#include "ui/kit/templates/make_child.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace wexftp::ui::test {

DevicePanelDialog::DevicePanelDialog(const UiSeams& seams, const FtpFileTransSetting& entry,
                                     std::string destinationFullPath, QWidget* parent)
    : QDialog(parent), entry_(entry), destination_(std::move(destinationFullPath)),
      panel_(makeChild<CDlgFtpDeviceSetting>(this, seams))
{
    auto* buttons = makeChild<QDialogButtonBox>(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &DevicePanelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DevicePanelDialog::reject);
    auto* column = makeChild<QVBoxLayout>(this);
    panel_->setFixedSize(panel_->size());
    column->addWidget(panel_);
    column->addWidget(buttons);
    panel_->LoadFileNameOptions(entry_);
    panel_->LoadDevicePart(entry_);
}

void DevicePanelDialog::accept()
{
    // A failed check returns before anything is stored: entry_ keeps its values and the dialog
    // stays open.
    if (!panel_->CheckDevicePart(destination_)) return;
    panel_->StoreDevicePart(entry_);
    QDialog::accept();
}

} // namespace wexftp::ui::test
