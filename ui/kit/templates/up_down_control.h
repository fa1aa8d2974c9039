// Up-down (spin) control beside a buddy edit: two arrows that step a 64-bit
// position (so that any unsigned 32-bit device range keeps its order) and write it into the buddy as a plain
// number. The buddy stays the edit the user types in; the position follows what it holds.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

namespace wexftp::ui {

class UpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit UpDownControl(QWidget* parent = nullptr);
    ~UpDownControl() override;

    // buddy may be nullptr. With arrowKeys the up and down keys in the buddy step.
    void setBuddy(QLineEdit* buddy, bool arrowKeys = true);
    QLineEdit* buddy() const { return buddy_; }
    // Whether the position is written into the buddy (on by default).
    void setWritesBuddy(bool writes) { writesBuddy_ = writes; }

    // Either end may be the larger; the up arrow moves towards upper.
    void setRange(qint64 lower, qint64 upper);
    qint64 lower() const { return lower_; }
    qint64 upper() const { return upper_; }

    // Clamped into the range; written into the buddy.
    void setPosition(qint64 position);
    // The buddy's number when it holds one inside the range, else the last position.
    qint64 position() const;
    // The buddy's text as a signed decimal number, when it is one.
    std::optional<qint64> buddyNumber() const;

    // Asked before every step with the position and the step (+1 up, -1 down,
    // away from upper when the range is reversed); it may change the step.
    // Returning true means handled: the control then leaves its position alone.
    using StepFilter = std::function<bool(qint64 position, int& delta)>;
    void setStepFilter(StepFilter filter) { stepFilter_ = std::move(filter); }

    // What a click on an arrow does: up > 0, down < 0.
    void stepBy(int arrow);

signals:
    // The position changed through a step or setPosition.
    void positionChanged(qint64 position);
    // An arrow was used (also when the position did not change or a filter handled it).
    void stepped();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    qint64 clampToRange(qint64 value) const;
    void writeBuddy();

    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* buddy_ = nullptr;
    bool arrowKeys_ = true;
    bool writesBuddy_ = true;
    qint64 lower_ = 0;
    qint64 upper_ = 100;
    qint64 position_ = 0;
    StepFilter stepFilter_;
};

} // namespace wexftp::ui
