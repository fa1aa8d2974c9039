// The device entries of the panel on real widgets: the type combo, the
// number box with its spin, the label button and the label list.
#include "device_panel_fixture.h"

#include "ui/kit/qt_text.h"

#include <QAbstractItemView>

namespace wexftp::ui::test {
namespace {

using DevEntryTest = DevicePanelTest;

QStringList itemTexts(const QComboBox& c)
{
    QStringList texts;
    for (int i = 0; i < c.count(); ++i) texts << c.itemText(i);
    return texts;
}

TEST_F(DevEntryTest, TypeCombosListTheirRowSetsWithNamesAndComments)
{
    open();
    CFtpDevComboBox& send = typeCombo(cid::device_panel::kDeviceType);
    EXPECT_EQ(itemTexts(send), QStringList({"X", "Y", "N", "W", "D", "R", "ZR", "L", "C"}));
    EXPECT_EQ(send.currentText(), QStringLiteral("D"));
    // Item 4 is D. The comment sits in a role of its own, so itemText() stays the bare type name.
    EXPECT_EQ(send.itemData(4, CFtpDevComboBox::kCommentRole).toString(), QStringLiteral("data"));
    const QFontMetrics m = send.fontMetrics();
    // The columns are as wide as their widest texts, ZR and data, and the drop-down adds 16 pixels
    // to their sum.
    EXPECT_EQ(send.nameColumnWidth(), m.horizontalAdvance(QStringLiteral("ZR")));
    EXPECT_EQ(send.commentColumnWidth(), m.horizontalAdvance(QStringLiteral("data")));
    EXPECT_EQ(send.dropDownWidth(), send.nameColumnWidth() + send.commentColumnWidth() + 16);
    send.showPopup();
    // Only a lower bound, since the popup may be wider than its columns need.
    EXPECT_GE(send.view()->width(), send.dropDownWidth());
    send.hidePopup();
    // The reference device has a row set of its own: it shares D, R, ZR, L and C with the send
    // device, lacks X, Y, N and W, and adds P, Z, U and V.
    EXPECT_EQ(itemTexts(typeCombo(cid::device_panel::kValueDeviceType)),
              QStringList({"D", "R", "ZR", "L", "C", "P", "Z", "U", "V"}));
}

TEST_F(DevEntryTest, AlternativeNotationNamesTypesAndNumbersNetworkDevicesInDecimal)
{
    FtpFileTransSetting e = devicePut();
    e.deviceType = kN;
    e.deviceNumber = 0x100;
    // The second argument turns on the alternative notation: N is then named NR, D is named DM,
    // and the stored 0x100 appears as decimal 256.
    open(e, true);
    CFtpDevComboBox& send = typeCombo(cid::device_panel::kDeviceType);
    EXPECT_EQ(send.currentText(), QStringLiteral("NR"));
    EXPECT_EQ(send.itemText(4), QStringLiteral("DM"));
    QLineEdit& number = edit(cid::device_panel::kDeviceNumber);
    EXPECT_EQ(number.text(), QStringLiteral("256"));
    // The leading zero tells the readings apart: decimal gives 100, hexadecimal would give 256 and
    // octal 64.
    retype(number, "0100");
    const DevEntryDevice read = panel().sendEntry().GetDevice();
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.number, 100u) << "decimal in the alternative notation";
}

// One text typed into the number box and what reading it should give. The number is compared only
// when ok is true.
struct TypedCase {
    const char* name;
    QString text;
    bool ok;
    std::uint32_t number;
};

TEST_F(DevEntryTest, TypingIntoTheNumberBox)
{
    // The type is D, whose numbers run from 0 to 12287 in decimal. Only plain ASCII digits pass;
    // signs, prefixes, blanks and full-width digits make the read fail rather than being skipped.
    const TypedCase cases[] = {
        {"decimal", "200", true, 200},
        {"leading zeros", "0012", true, 12},
        {"largest", "12287", true, 12287},
        {"beyond the range", "12288", false, 0},
        {"letter", "1G", false, 0},
        {"sign", "-5", false, 0},
        {"hex prefix", "0x10", false, 0},
        {"blank", " 5", false, 0},
        {"double-byte digits", QStringLiteral("１２"), false, 0},
        {"long digit string", "99999999999999", false, 0},
    };
    open();
    QLineEdit& number = edit(cid::device_panel::kDeviceNumber);
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        retype(number, c.text);
        // The 14 digits of the last case are cut to ten nines, which is still more than 2^32 - 1 =
        // 4294967295, so the read has to fail without wrapping round.
        EXPECT_LE(number.text().size(), 10) << "the box takes 10 characters";
        const DevEntryDevice read = panel().sendEntry().GetDevice();
        EXPECT_EQ(read.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(read.number, c.number);
        }
        // Each read updates the remembered number: the value when it is good, 0 when it is not.
        // The spin later starts from that value.
        EXPECT_EQ(panel().sendEntry().logic().remembered(), c.ok ? c.number : 0u);
    }
}

// A device type and start number, one click on the spin, and the text the number box should show
// afterwards.
struct SpinCase {
    const char* name;
    std::uint8_t type;
    std::uint32_t start;
    bool up;
    QString shown;
};

TEST_F(DevEntryTest, TheSpinStopsAtBothEndsOfEveryRange)
{
    // R covers the full unsigned 32-bit range and ZR its upper half from 2^31. The step from
    // 0x7FFFFFFF to 2147483648 leaves the range of a signed 32-bit int, so neither the limits nor
    // the position may be held in one.
    const SpinCase cases[] = {
        {"D up", kD, 100, true, "101"},
        {"D down at its smallest", kD, 0, false, "0"},
        {"D up at its largest", kD, 12287, true, "12287"},
        {"X hexadecimal up", kX, 0x9, true, "A"},
        {"X up at its largest", kX, 0x3FF, true, "3FF"},
        {"R down at 0", kR, 0, false, "0"},
        {"R up at 2^32 - 1", kR, UINT32_MAX, true, "4294967295"},
        {"R up across 2^31", kR, 0x7FFFFFFF, true, "2147483648"},
        {"ZR down at 2^31", kZR, 0x80000000u, false, "2147483648"},
        {"ZR up from 2^31", kZR, 0x80000000u, true, "2147483649"},
        {"ZR up at 2^32 - 1", kZR, UINT32_MAX, true, "4294967295"},
    };
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        FtpFileTransSetting e = devicePut();
        e.deviceType = c.type;
        e.deviceNumber = c.start;
        e.continuousCount = 1;
        open(e);
        UpDownControl& s = spin(cid::device_panel::kDeviceSpin);
        const DevRange r = *panel().sendEntry().GetDeviceRange();
        // The spin's limits have to match the range of the type, because they are what stops a
        // click at either end.
        EXPECT_EQ(s.lower(), r.smallest);
        EXPECT_EQ(s.upper(), r.largest);
        clickArrow(s, c.up);
        EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), c.shown);
    }
}

TEST_F(DevEntryTest, ArrowKeysInTheNumberBoxStepAndAnInvalidTextStartsFromZero)
{
    open();
    QLineEdit& number = edit(cid::device_panel::kDeviceNumber);
    number.setFocus();
    QTest::keyClick(&number, Qt::Key_Up);
    EXPECT_EQ(number.text(), QStringLiteral("101"));
    // Starting from 101, two steps down pass 100 and end at 99.
    QTest::keyClick(&number, Qt::Key_Down);
    QTest::keyClick(&number, Qt::Key_Down);
    EXPECT_EQ(number.text(), QStringLiteral("99"));
    // The text cannot be read as a number, so the step starts from 0 and one click up gives 1.
    retype(number, "zz");
    clickArrow(spin(cid::device_panel::kDeviceSpin), true);
    EXPECT_EQ(number.text(), QStringLiteral("1"));
}

// The label button swaps two ways of entering the same number. The list takes the place of both
// the number box and its spin, and the choice made there carries over when the button is pressed
// again.
TEST_F(DevEntryTest, TheLabelButtonShowsTheLabelListInTheNumbersPlace)
{
    open();
    QPushButton& button = ctl<QPushButton>(cid::device_panel::kDeviceUseLabel);
    EXPECT_FALSE(button.icon().isNull()) << "icon 21012";
    EXPECT_TRUE(shown(cid::device_panel::kDeviceNumber));
    EXPECT_FALSE(shown(cid::device_panel::kDeviceLabelList));
    edit(cid::device_panel::kDeviceNumber).setFocus();
    click(cid::device_panel::kDeviceUseLabel);
    QComboBox& labels = combo(cid::device_panel::kDeviceLabelList);
    EXPECT_TRUE(shown(cid::device_panel::kDeviceLabelList));
    EXPECT_FALSE(shown(cid::device_panel::kDeviceNumber));
    EXPECT_FALSE(shown(cid::device_panel::kDeviceSpin));
    EXPECT_EQ(labels.geometry().topLeft(), edit(cid::device_panel::kDeviceNumber).geometry().topLeft());
    // Ascending, one per number, none outside the range, none empty.
    EXPECT_EQ(itemTexts(labels), QStringList({"five", "count"}));
    // The stored number is 100, so the list opens on the label of 100 instead of its first entry.
    EXPECT_EQ(labels.currentText(), QStringLiteral("count")) << "the remembered number's label";

    // Entry 0 is the label of 5. The read, the stored entry and, after the switch back, the number
    // box must all agree on that 5.
    choose(labels, 0);
    DevEntryDevice read = panel().sendEntry().GetDevice();
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.number, 5u);
    EXPECT_EQ(std::uint32_t{pressOk().deviceNumber}, 5u);

    click(cid::device_panel::kDeviceUseLabel);
    EXPECT_TRUE(shown(cid::device_panel::kDeviceNumber));
    EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), QStringLiteral("5"));
}

// With no label to choose, the read has no number to return. It must fail and not fall back on the
// stored 3.
TEST_F(DevEntryTest, ATypeWithoutLabelsInItsRangeGivesAnEmptyListAndEveryReadFails)
{
    FtpFileTransSetting e = devicePut();
    e.referenceDeviceType = kZ;
    e.referenceDeviceNumber = 3;
    open(e);
    click(cid::device_panel::kValueDeviceUseLabel);
    EXPECT_EQ(combo(cid::device_panel::kValueDeviceLabelList).count(), 0);
    EXPECT_FALSE(panel().referenceEntry().GetDevice().ok);
}

// 5000 lies within R and stays as it is. X ends at 3FF, which is 1023, so the number is lowered to
// that limit and shown in hexadecimal; the spin's upper limit changes along with the type.
TEST_F(DevEntryTest, ChoosingATypeByKeyboardKeepsANumberThatFitsAndClampsOneThatDoesNot)
{
    FtpFileTransSetting e = devicePut();
    e.deviceNumber = 5000;
    open(e);
    CFtpDevComboBox& type = typeCombo(cid::device_panel::kDeviceType);
    choose(type, 5); // R
    EXPECT_EQ(type.currentText(), QStringLiteral("R"));
    EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), QStringLiteral("5000"));
    choose(type, 0); // X, 0 .. 3FF
    EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), QStringLiteral("3FF"));
    EXPECT_EQ(spin(cid::device_panel::kDeviceSpin).upper(), 0x3FF);
    const FtpFileTransSetting stored = pressOk();
    EXPECT_EQ(stored.deviceType, kX);
    EXPECT_EQ(std::uint32_t{stored.deviceNumber}, 0x3FFu);
}

// The texts of the listed items of a type combo with an extra last item.
std::string listedNames(const QComboBox& c)
{
    QStringList names;
    // Stops one short of the end to leave out the extra item. With 10 items i runs from 0 to 8; an
    // empty combo gives an empty string.
    for (int i = 0; i + 1 < c.count(); ++i) names << c.itemText(i);
    return names.join(QStringLiteral(", ")).toStdString();
}

TEST_F(DevEntryTest, AStoredTypeTheRowSetLacksIsShownButRefusedUntilTheUserPicksAnother)
{
    FtpFileTransSetting e = devicePut();
    e.referenceDeviceType = kN; // a send type, not a reference type
    e.referenceDeviceNumber = 0x20;
    open(e);
    CFtpDevComboBox& reference = typeCombo(cid::device_panel::kValueDeviceType);
    // Nine listed types plus the stored N, which is added at the end so that it can be shown.
    EXPECT_EQ(reference.count(), 10);
    EXPECT_EQ(reference.currentText(), QStringLiteral("N"));
    EXPECT_EQ(edit(cid::device_panel::kValueDeviceNumber).text(), QStringLiteral("20"));
    // Registered before OK is pressed, as the warning opens during the press. It names the listed
    // types only, without the extra one.
    seams.prompter.expect("参照软元件中设定的项目不在列表中, 无法保存。\n请从如下项目中选择: " +
                              listedNames(reference),
                          ui::MsgAnswer::Ok, ui::MsgIcon::Warning);
    pressOk();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &reference);
    EXPECT_EQ(dialog->entry().referenceDeviceType, e.referenceDeviceType) << "nothing stored";

    // Choosing a listed type removes the extra item. That item was last, so the positions of the
    // others do not move.
    choose(reference, 0);
    EXPECT_EQ(reference.count(), 9) << "the extra item is gone";
    EXPECT_EQ(reference.currentText(), QStringLiteral("D"));
    EXPECT_EQ(pressOk().referenceDeviceType, kD);
}

TEST_F(DevEntryTest, AnUnlistedReferenceWhoseValueIsNotInTheNameIsKept)
{
    FtpFileTransSetting e = devicePut();
    // The file name uses only the year, so the reference device has no part in it. Its unlisted
    // type is then no reason to refuse, and both type and number are stored unchanged.
    e.fileNameOptions = FTP_NAME_YEAR;
    e.referenceDeviceType = kN;
    e.referenceDeviceNumber = 0x20;
    open(e);
    const FtpFileTransSetting stored = pressOk();
    EXPECT_TRUE(seams.prompter.boxes().empty());
    EXPECT_EQ(stored.referenceDeviceType, kN);
    EXPECT_EQ(stored.referenceDeviceNumber, 0x20u);
}

TEST_F(DevEntryTest, ATypeCodeNoHostKnowsShowsItsDigitsAndIsRefused)
{
    FtpFileTransSetting e = devicePut();
    // A code without a name is shown by its digits. As with a known but unlisted type, OK is
    // refused, the focus goes to the combo and the entry keeps the 99.
    e.deviceType = 99;
    e.deviceNumber = 7;
    e.continuousCount = 1;
    open(e);
    CFtpDevComboBox& send = typeCombo(cid::device_panel::kDeviceType);
    EXPECT_EQ(send.currentText(), QStringLiteral("99"));
    seams.prompter.expect("发送软元件中设定的项目不在列表中, 无法保存。\n请从如下项目中选择: " +
                              listedNames(send),
                          ui::MsgAnswer::Ok, ui::MsgIcon::Warning);
    dialog->okButton().click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &send);
    EXPECT_EQ(dialog->entry().deviceType, 99);
}

} // namespace
} // namespace wexftp::ui::test
