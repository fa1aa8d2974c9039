// The device type combo of a device entry: a drop-down list whose items are
// device types (item data: the type code). The closed field shows the type's
// name; the drop-down draws each type in two columns, its name and the host's
// comment on it, as wide as the widest name and comment.
#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>
#include <cstdint>
#include <span>

namespace wexftp::device {
class DeviceEntry;
}

namespace wexftp::ui {

class CFtpDevComboBox : public QComboBox {
    Q_OBJECT
public:
    // Item role of the type's comment (the item text is its name).
    static constexpr int kCommentRole = Qt::UserRole + 1;

    explicit CFtpDevComboBox(QWidget* parent = nullptr);
    ~CFtpDevComboBox() override;

    // Lists types with the names and comments the entry's host gives (names in
    // the entry's notation), selects item `selected` and lays the list out.
    void fill(const device::DeviceEntry& entry, std::span<const std::uint8_t> types, std::size_t selected);

    // The code of the current item; nothing while the list is empty.
    std::optional<std::uint8_t> currentType() const;
    // Index of the item listing type; -1 when none does.
    int indexOfType(std::uint8_t type) const;

    int nameColumnWidth() const { return nameWidth_; }
    int commentColumnWidth() const { return commentWidth_; }
    int itemHeight() const { return itemHeight_; }
    // Name and comment columns with their margins.
    int dropDownWidth() const { return nameWidth_ + commentWidth_ + 2 * kCellMargin; }

    static constexpr int kCellMargin = 8;

    void showPopup() override;

private:
    void layOut();

    int nameWidth_ = 0;    // widest name so far, in pixels
    int commentWidth_ = 0; // widest comment so far, trailing blanks left out
    int itemHeight_ = 0;
};

// Draws one item of the drop-down: the name cell, then the comment cell.
class DevTypeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DevTypeItemDelegate(const CFtpDevComboBox& combo, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const CFtpDevComboBox& combo_;
};

// A type's name or comment as the columns measure it: trailing blanks left out.
QString withoutTrailingBlanks(const QString& text);

} // namespace wexftp::ui
