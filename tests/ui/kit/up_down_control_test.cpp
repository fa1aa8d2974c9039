// The spin beside a numeric edit: its position follows the edit and its arrows
// write plain numbers back, within a 64-bit range.
#include "support/widget_test.h"
#include "ui/kit/templates/make_child.h"
#include "ui/kit/templates/up_down_control.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <climits>

namespace wexftp::ui {
namespace {

// Each test starts with a shown root holding an edit and a spin bound to it as its buddy, and sets
// its own range first. Values then travel both ways: setPosition and the arrows write into the
// edit, while text put into the edit is read back through position(). The clicks go to the spin's
// real buttons, so they pass through the same event handling as a user's.
class UpDownControlTest : public test::WidgetTest {
protected:
    void SetUp() override
    {
        edit = makeChild<QLineEdit>(&root);
        spin = makeChild<UpDownControl>(&root);
        spin->setGeometry(100, 0, 16, 24);
        spin->setBuddy(edit);
        root.show();
    }
    // The buttons are found by object name, so renaming them in the control would hand a null
    // widget to the click.
    void clickUp() { QTest::mouseClick(spin->findChild<QToolButton*>("up"), Qt::LeftButton); }
    void clickDown() { QTest::mouseClick(spin->findChild<QToolButton*>("down"), Qt::LeftButton); }

    QWidget root;
    QLineEdit* edit = nullptr;
    UpDownControl* spin = nullptr;
};

TEST_F(UpDownControlTest, PositionIsClampedAndWrittenAsAPlainNumber)
{
    spin->setRange(1, 65535);
    spin->setPosition(12345);
    EXPECT_EQ(QStringLiteral("12345"), edit->text()) << "no thousands separator";
    // Values outside the range are moved to the nearer end, not refused: 70000 becomes 65535, and
    // -3 below becomes 1.
    spin->setPosition(70000);
    EXPECT_EQ(65535, spin->position());
    EXPECT_EQ(QStringLiteral("65535"), edit->text());
    spin->setPosition(-3);
    EXPECT_EQ(QStringLiteral("1"), edit->text());
}

TEST_F(UpDownControlTest, ArrowsStepFromWhatTheEditHolds)
{
    spin->setRange(30, 300);
    spin->setPosition(60);
    // The text is changed behind the spin's back, so the step must start from 100 and not from the
    // 60 set before. One click up gives 101, two down give 99.
    edit->setText("100");
    EXPECT_EQ(100, spin->position());
    clickUp();
    EXPECT_EQ(QStringLiteral("101"), edit->text());
    clickDown();
    clickDown();
    EXPECT_EQ(QStringLiteral("99"), edit->text());
}

TEST_F(UpDownControlTest, ArrowsStopAtTheEndsOfTheRange)
{
    spin->setRange(0, 3);
    spin->setPosition(3);
    // Created after the position is set, so it counts only what the click at the upper end emits.
    QSignalSpy changed(spin, &UpDownControl::positionChanged);
    clickUp();
    EXPECT_EQ(QStringLiteral("3"), edit->text());
    EXPECT_EQ(0, changed.count());
    spin->setPosition(0);
    clickDown();
    EXPECT_EQ(QStringLiteral("0"), edit->text());
}

TEST_F(UpDownControlTest, TheWholeThirtyTwoBitRangeWithoutOverflow)
{
    spin->setRange(INT_MIN, INT_MAX);
    spin->setPosition(INT_MAX);
    // One step past INT_MAX would overflow 32-bit arithmetic; the position has to stay at the end
    // instead. The click down from INT_MIN tests the same at the other end.
    clickUp();
    EXPECT_EQ(INT_MAX, spin->position());
    EXPECT_EQ(QString::number(INT_MAX), edit->text());
    spin->setPosition(INT_MIN);
    clickDown();
    EXPECT_EQ(QString::number(INT_MIN), edit->text());
    clickUp();
    EXPECT_EQ(INT_MIN + 1, spin->position());
}

TEST_F(UpDownControlTest, AnUnsignedThirtyTwoBitRangeStaysPositiveAndInOrder)
{
    // A device range whose upper end is above 2^31: as a 32-bit signed number
    // it would turn negative and reverse the arrows.
    const qint64 upper = 0xFFFFFFFFLL;
    spin->setRange(0, upper);
    spin->setPosition(upper - 1);
    clickUp();
    EXPECT_EQ(upper, spin->position());
    EXPECT_EQ(QStringLiteral("4294967295"), edit->text());
    clickUp();
    EXPECT_EQ(upper, spin->position());
    // 2147483648 is 2^31, the first value a signed 32-bit number can't hold, so this step down
    // crosses that border from above.
    edit->setText(QStringLiteral("2147483648"));
    clickDown();
    EXPECT_EQ(QStringLiteral("2147483647"), edit->text());
    spin->setPosition(0);
    clickUp();
    EXPECT_EQ(1, spin->position());
}

TEST_F(UpDownControlTest, AReversedRangeMakesUpGoTowardsItsUpperEnd)
{
    // The lower end is 10 and the upper end 1, so up means one less: 5 becomes 4, and at 1 the
    // arrow has nowhere left to go.
    spin->setRange(10, 1);
    spin->setPosition(5);
    clickUp();
    EXPECT_EQ(QStringLiteral("4"), edit->text());
    spin->setPosition(1);
    clickUp();
    EXPECT_EQ(QStringLiteral("1"), edit->text());
}

TEST_F(UpDownControlTest, AnEditWithoutANumberInRangeKeepsTheLastPosition)
{
    spin->setRange(1, 1440);
    spin->setPosition(15);
    // Nothing here counts as a number in 1 to 1440: empty, letters, too large, an exponent, a
    // trailing space. The position stays at 15 each time, and the click after the loop steps from
    // there to 16.
    for (const char* text : {"", "abc", "99999", "1e3", "15 "}) {
        edit->setText(text);
        EXPECT_EQ(15, spin->position()) << text;
    }
    edit->setText("");
    clickUp();
    EXPECT_EQ(QStringLiteral("16"), edit->text());
    // The comma operator sets the text before the number is read. buddyNumber() ignores the range:
    // -7 is returned although the range starts at 1, whereas a trailing letter gives no number.
    EXPECT_EQ(std::nullopt, (edit->setText("7x"), spin->buddyNumber()));
    EXPECT_EQ(std::optional<int>(-7), (edit->setText("-7"), spin->buddyNumber()));
}

TEST_F(UpDownControlTest, StepFilterCanChangeOrTakeTheStep)
{
    spin->setRange(2, 64);
    spin->setPosition(2);
    int seenPosition = 0;
    // The filter sees the position before the step and may change the delta through its reference.
    // Returning false lets the step go on: the delta of 1 is doubled, and 2 + 2 gives 4.
    spin->setStepFilter([&](int position, int& delta) {
        seenPosition = position;
        delta *= 2;
        return false;
    });
    clickUp();
    EXPECT_EQ(2, seenPosition);
    EXPECT_EQ(QStringLiteral("4"), edit->text());

    QSignalSpy stepped(spin, &UpDownControl::stepped);
    // Returning true takes the step over: the edit keeps its 4, yet stepped is still emitted once,
    // so listeners hear of it.
    spin->setStepFilter([](int, int&) { return true; });
    clickUp();
    EXPECT_EQ(QStringLiteral("4"), edit->text()) << "a handled step leaves the position alone";
    EXPECT_EQ(1, stepped.count());
}

TEST_F(UpDownControlTest, UpAndDownKeysInTheEditStep)
{
    spin->setRange(0, 9);
    spin->setPosition(5);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("6"), edit->text());
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(QStringLiteral("4"), edit->text());
    // Binding the same edit again with false turns its arrow keys off, so the key press below
    // leaves the 4 alone.
    spin->setBuddy(edit, false);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(QStringLiteral("4"), edit->text()) << "arrow keys off";
}

TEST_F(UpDownControlTest, ADisabledSpinDoesNotStep)
{
    spin->setRange(0, 9);
    spin->setPosition(5);
    spin->setEnabled(false);
    clickUp();
    // A direct call is refused as well as a click, so code can't step a disabled spin this way.
    spin->stepBy(1);
    EXPECT_EQ(QStringLiteral("5"), edit->text());
}

TEST_F(UpDownControlTest, ALostBuddyIsForgotten)
{
    spin->setRange(0, 9);
    {
        // Destroyed at the end of this block while still the buddy. The spin must then report none
        // and keep its position by itself, since there is no edit left to write to or read from.
        QLineEdit other;
        spin->setBuddy(&other);
    }
    EXPECT_EQ(nullptr, spin->buddy());
    spin->setPosition(3);
    EXPECT_EQ(3, spin->position());
}

} // namespace
} // namespace wexftp::ui
