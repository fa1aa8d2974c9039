// The device panel on real widgets: loading an entry, the dependent
// controls, the preview, the check in its order and the store.
#include "device_panel_fixture.h"

#include "common/local_time.h"
#include "device/data_formats.h"
#include "rules/messages.h"
#include "ui/kit/qt_text.h"
#include "ui/kit/seams/rule_message_box.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <cstring>
#include <functional>

namespace wexftp::ui::test {
namespace {

// Drives the device panel through real widgets inside a small dialog and checks what it displays,
// which controls it hides or disables, what it refuses and what OK stores. A test builds an entry,
// opens it, changes controls by id with keys and clicks, then reads the widgets or presses OK and
// looks at the stored entry. A message box that should appear is registered with the prompter
// before OK is pressed, and the pending count then shows whether it came. The widgets exist only
// after open, and opening again destroys the previous dialog, so a reference to a control is good
// for one dialog only.
QString formatText(std::uint8_t code) { return toQString(formatItemText(code)); }

// The texts of the first count items of c, as a refusal lists them.
std::string utf8Names(const QComboBox& c, int count)
{
    QStringList names;
    // Joining only the first count items lets a caller leave out an item appended at the end: with
    // 8 items and a count of 7, the eighth stays out of the text.
    for (int i = 0; i < count; ++i) names << c.itemText(i);
    return names.join(QStringLiteral(", ")).toStdString();
}

// Reads the codes from the item data instead of the texts, so one comparison covers both the set
// of formats and their order. An item without data would read as 0.
std::vector<int> listedCodes(const QComboBox& c)
{
    std::vector<int> codes;
    for (int i = 0; i < c.count(); ++i) codes.push_back(c.itemData(i).toInt());
    return codes;
}

TEST_F(DevicePanelTest, AWordDeviceShowsItsEntry)
{
    open();
    EXPECT_EQ(typeCombo(cid::device_panel::kDeviceType).currentText(), QStringLiteral("D"));
    EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), QStringLiteral("100"));
    EXPECT_EQ(listedCodes(combo(cid::device_panel::kDataFormat)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(combo(cid::device_panel::kDataFormat).currentText(), formatText(0));
    EXPECT_EQ(edit(cid::device_panel::kWordCount).text(), QStringLiteral("1"));
    EXPECT_FALSE(edit(cid::device_panel::kWordCount).isEnabled()) << "format 0 takes one word only";
    EXPECT_EQ(edit(cid::device_panel::kCount).text(), QStringLiteral("10"));
    EXPECT_EQ(spin(cid::device_panel::kCountSpin).lower(), 1);
    // D ends at 12287, so 12188 one-word steps remain from 100. The bound is therefore the cap of
    // 10000 and not the rest of the range.
    EXPECT_EQ(spin(cid::device_panel::kCountSpin).upper(), 10000);
    EXPECT_TRUE(ctl<QCheckBox>(cid::device_panel::kAddDeviceValue).isChecked());
    EXPECT_EQ(edit(cid::device_panel::kValueDeviceNumber).text(), QStringLiteral("200"));
    EXPECT_TRUE(typeCombo(cid::device_panel::kValueDeviceType).isEnabled());
    EXPECT_EQ(edit(cid::device_panel::kSendFileName).text(), QStringLiteral("PROD"));
    // The device value box adds 000 behind the name. No date or time box is checked, so no
    // underscore follows.
    EXPECT_EQ(edit(cid::device_panel::kPreview).text(), QStringLiteral("PROD000"));
    for (const int id :
         {cid::device_panel::kDataFormat, cid::device_panel::kWordCount, cid::device_panel::kWordCountSpin,
          cid::device_panel::kFormatLabel, cid::device_panel::kWordCountLabel})
        EXPECT_TRUE(shown(id)) << id;
}

TEST_F(DevicePanelTest, TheClosedDataFormatListShowsEveryNameWhole)
{
    open();
    QComboBox& list = combo(cid::device_panel::kDataFormat);
    QStyleOptionComboBox option;
    // initFrom copies the widget's rectangle and state into the option. The style computes the
    // edit field from that rectangle, so this has to come before subControlRect.
    option.initFrom(&list);
    const QRect field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    // The width that counts is that of the edit field: the frame and the arrow take their share of
    // the combo box, and a name as wide as the whole widget would be cut.
    for (int i = 0; i < list.count(); ++i)
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.itemText(i)), field.width()) << i;
    // A list wide enough for its names could still run out of the panel or cover a neighbour, so
    // its place is checked as well.
    EXPECT_LE(list.geometry().right(), panel().rect().right());
    for (QWidget* other : panel().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls may share the list's place, and a group box is a frame that may surround
        // it, so neither counts as an overlap. Geometry is relative to the parent, which is why
        // only direct children are compared.
        if (other == &list || !other->isVisibleTo(&panel()) || qobject_cast<QGroupBox*>(other)) continue;
        EXPECT_FALSE(list.geometry().intersects(other->geometry())) << other->objectName().toStdString();
    }
}

TEST_F(DevicePanelTest, ABitDeviceHidesFormatAndWordCountAndStoresThemAsZero)
{
    FtpFileTransSetting e = devicePut();
    e.deviceType = kY;
    e.deviceNumber = 0x10;
    // A bit device has no use for a format or a word count. The entry carries 3 and 2 all the
    // same, so that OK has to clear them and cannot pass by storing zeros it was given.
    e.dataFormat = 3;
    e.wordCount = 2;
    open(e);
    // Y numbers are shown in hexadecimal: the stored 0x10, which is 16, appears as 10, and OK has
    // to read it back as 16.
    EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), QStringLiteral("10"));
    for (const int id :
         {cid::device_panel::kDataFormat, cid::device_panel::kWordCount, cid::device_panel::kWordCountSpin,
          cid::device_panel::kFormatLabel, cid::device_panel::kWordCountLabel})
        EXPECT_FALSE(shown(id)) << id;
    EXPECT_TRUE(shown(cid::device_panel::kCount));
    const FtpFileTransSetting stored = pressOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(stored.deviceType, kY);
    EXPECT_EQ(std::uint32_t{stored.deviceNumber}, 0x10u);
    EXPECT_EQ(stored.dataFormat, 0);
    EXPECT_EQ(stored.wordCount, 0);
}

TEST_F(DevicePanelTest, SwitchingTheDataFormatSetsTheWordCountRange)
{
    FtpFileTransSetting e = devicePut();
    e.deviceType = kC; // double word
    e.deviceNumber = 4;
    e.continuousCount = 2;
    open(e);
    QComboBox& format = combo(cid::device_panel::kDataFormat);
    QLineEdit& words = edit(cid::device_panel::kWordCount);
    choose(format, 6);
    EXPECT_EQ(format.currentText(), formatText(kAsciiFormat));
    EXPECT_TRUE(words.isEnabled());
    EXPECT_EQ(spin(cid::device_panel::kWordCountSpin).lower(), 2);
    EXPECT_EQ(spin(cid::device_panel::kWordCountSpin).upper(), 64);
    // The entry brought a word count of 1, which is below the lower limit that a double word
    // device gives this format.
    EXPECT_EQ(words.text(), QStringLiteral("2")) << "clamped into 2 .. 64 and written";
    UpDownControl& wordSpin = spin(cid::device_panel::kWordCountSpin);
    clickArrow(wordSpin, true);
    EXPECT_EQ(words.text(), QStringLiteral("4")) << "steps of two";
    // A typed odd count is brought to the neighbouring even one and not moved by two: from 3 the
    // up arrow gives 4 instead of 5, and the down arrow gives 2 instead of 1.
    retype(words, "3");
    clickArrow(wordSpin, true);
    EXPECT_EQ(words.text(), QStringLiteral("4")) << "an odd count goes to the next even one";
    retype(words, "3");
    clickArrow(wordSpin, false);
    EXPECT_EQ(words.text(), QStringLiteral("2"));
    // 64 is the upper limit, so a further step up has to leave the text alone and not write 66.
    retype(words, "64");
    clickArrow(wordSpin, true);
    EXPECT_EQ(words.text(), QStringLiteral("64"));

    // This format has one possible word count here. The 64 left in the box is overwritten with 2
    // and the box is disabled, so OK stores the format's own count and not the last one typed.
    choose(format, 1);
    EXPECT_EQ(words.text(), QStringLiteral("2"));
    EXPECT_FALSE(words.isEnabled());
    const FtpFileTransSetting stored = pressOk();
    EXPECT_EQ(stored.dataFormat, 1);
    EXPECT_EQ(stored.wordCount, 2);
}

TEST_F(DevicePanelTest, ATypeWithAllFormatsKeepsAChosenThirtyTwoBitFormatButNotTheFirst)
{
    // stored is the code in the entry while L is selected, and after is the code expected once the
    // type is D. Both are format codes from the item data, not list positions.
    struct Case {
        std::uint8_t stored;
        std::uint8_t after;
    };
    // L offers 1, 3 and 5. On the change to D the codes 3 and 5 stay selected, while 1, the first
    // of the L list, gives way to 0, the first of the D list.
    for (const Case c : {Case{3, 3}, Case{5, 5}, Case{1, 0}}) {
        SCOPED_TRACE(c.stored);
        FtpFileTransSetting e = devicePut();
        e.deviceType = kL; // 32-bit formats only
        e.deviceNumber = 10;
        e.dataFormat = c.stored;
        e.wordCount = 2;
        e.continuousCount = 4;
        open(e);
        EXPECT_EQ(listedCodes(combo(cid::device_panel::kDataFormat)), (std::vector<int>{1, 3, 5}));
        choose(typeCombo(cid::device_panel::kDeviceType), 4); // D
        EXPECT_EQ(combo(cid::device_panel::kDataFormat).count(), 7);
        // Comparing the position would mislead: format 3 is at position 1 in the L list and at
        // position 3 in the list of all seven.
        EXPECT_EQ(combo(cid::device_panel::kDataFormat).currentData().toInt(), c.after);
    }
}

TEST_F(DevicePanelTest, AStoredFormatTheListDoesNotOfferIsShownButRefusedUntilTheUserPicksAnother)
{
    for (const std::uint8_t unlisted : {std::uint8_t{7}, std::uint8_t{9}}) {
        SCOPED_TRACE(int(unlisted));
        FtpFileTransSetting e = devicePut();
        e.dataFormat = unlisted;
        e.wordCount = 2;
        open(e);
        QComboBox& format = combo(cid::device_panel::kDataFormat);
        // The stored code is appended behind the seven regular formats and selected, so the user
        // sees what the entry holds although it cannot be saved.
        EXPECT_EQ(listedCodes(format), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, unlisted}));
        EXPECT_EQ(format.currentData().toInt(), unlisted);
        EXPECT_EQ(edit(cid::device_panel::kWordCount).text(), QStringLiteral("2"));
        // The box names the field and every format the list offers.
        seams.prompter.expect("数据格式中设定的项目不在列表中, 无法保存。\n请从如下项目中选择: " +
                                  utf8Names(format, 7),
                              ui::MsgAnswer::Ok, ui::MsgIcon::Warning);
        // pressOk returns the dialog's entry after a refusal too, so its result says nothing here.
        // Visibility, focus and the entry's bytes tell whether OK was refused.
        pressOk();
        EXPECT_EQ(seams.prompter.pending(), 0u);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        EXPECT_EQ(QApplication::focusWidget(), &format);
        EXPECT_EQ(std::memcmp(&dialog->entry(), &e, sizeof e), 0) << "nothing stored";
        choose(format, 3);
        // Picking a regular format removes the appended item, so the unlisted code cannot be
        // selected again.
        EXPECT_EQ(format.count(), 7);
        EXPECT_EQ(pressOk().dataFormat, 3);
        EXPECT_FALSE(dialog->isVisible());
        // The prompter belongs to the fixture and serves both rounds, so it is reset before the
        // next dialog opens.
        seams.prompter.reset();
    }
}

TEST_F(DevicePanelTest, AnUntouchedSendFileNameKeepsItsStoredBytes)
{
    // 0xFF is no GBK character; 0xA1 0x40 is a lead byte with no trail it takes.
    for (const char* name : {"AB\xFF", "A\xA1\x40"}) {
        SCOPED_TRACE(name);
        FtpFileTransSetting e = devicePut();
        setSendFileName(e, name);
        open(e);
        // The edit holds Unicode text, and bytes that are not valid GBK cannot be relied on to
        // come back from it unchanged. The name therefore has to be stored from the entry's bytes
        // as long as nobody has typed in the box.
        const FtpFileTransSetting stored = pressOk();
        EXPECT_TRUE(seams.prompter.boxes().empty());
        EXPECT_FALSE(dialog->isVisible()) << "OK accepted the entry";
        EXPECT_EQ(sendFileName(stored), name);
        // The comparison of the whole record also catches a change in the bytes behind the name or
        // in another field.
        EXPECT_EQ(std::memcmp(&stored, &e, sizeof e), 0);
        seams.prompter.reset();
    }
}

// Each way the entry writes its number box with the text it already holds.
struct RewriteCase {
    const char* name;
    const char* number; // the send device number first typed
    const char* count;  // then the continuous count, beyond what the number leaves
    // Runs once both boxes are typed. It may use the fixture's public helpers, but has to end with
    // the number text it started with.
    std::function<void(DevicePanelTest&)> act;
    const char* clamped; // the count after act
};

class NumberRewrites : public DevicePanelTest, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(NumberRewrites, ReapplyTheRangeAndClampTheCountAlsoWhenTheTextStays)
{
    const RewriteCase& c = GetParam();
    open();
    retype(edit(cid::device_panel::kDeviceNumber), c.number);
    // The count has to be typed second. Typing the number clamps the count at once, while typing a
    // count does not, so only in this order does it stand beyond the range when act runs.
    retype(edit(cid::device_panel::kCount), c.count);
    c.act(*this);
    EXPECT_EQ(edit(cid::device_panel::kDeviceNumber).text(), QString::fromLatin1(c.number))
        << "the number stays";
    EXPECT_EQ(edit(cid::device_panel::kCount).text(), QString::fromLatin1(c.clamped));
    // A count left unclamped would reach beyond the device range, and OK would refuse it with the
    // dialog still open and the entry's 10 still in place.
    const FtpFileTransSetting stored = pressOk();
    EXPECT_TRUE(seams.prompter.boxes().empty()) << "OK takes the clamped count";
    EXPECT_EQ(stored.continuousCount, QString::fromLatin1(c.clamped).toUInt());
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberRewrites,
                         ::testing::Values(
                             // C is 0 .. 255 in double words: 156 numbers from 100, 312 words of format 0.
                             RewriteCase{"TypeChosen", "100", "5000",
                                         [](DevicePanelTest& test) {
                                             QComboBox& type = test.typeCombo(cid::device_panel::kDeviceType);
                                             type.setFocus();
                                             // The letter key selects the C item in the focused
                                             // combo. The number box keeps its 100, but the room
                                             // behind it shrinks, and 5000 falls to 312.
                                             QTest::keyClick(&type, Qt::Key_C);
                                             EXPECT_EQ(type.currentText(), QStringLiteral("C"));
                                         },
                                         "312"},
                             RewriteCase{"SpinStepAtTheRangeEnd", "12287", "5",
                                         [](DevicePanelTest& test) {
                                             // 12287 is the last D number, so the up arrow can
                                             // only write the same text again. One word remains
                                             // from there, and the count of 5 becomes 1.
                                             DevicePanelTest::clickArrow(
                                                 test.spin(cid::device_panel::kDeviceSpin), true);
                                         },
                                         "1"},
                             RewriteCase{"LabelButtonReleased", "12280", "20",
                                         [](DevicePanelTest& test) {
                                             // The first click puts the label list in place of the
                                             // number box and the second brings the box back with
                                             // the same 12280. The eight numbers up to 12287 then
                                             // limit the count of 20.
                                             test.click(cid::device_panel::kDeviceUseLabel);
                                             test.click(cid::device_panel::kDeviceUseLabel);
                                         },
                                         "8"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DevicePanelTest, TheContinuousCountFollowsTheRestOfTheRange)
{
    open();
    QLineEdit& number = edit(cid::device_panel::kDeviceNumber);
    // The entry's count of 10 is lowered by typing the number alone; the count box is not touched.
    retype(number, "12280");
    EXPECT_EQ(edit(cid::device_panel::kCount).text(), QStringLiteral("8"))
        << "12280 .. 12287 in one-word steps";
    EXPECT_TRUE(spin(cid::device_panel::kCountSpin).isEnabled());
    retype(number, "12287");
    EXPECT_EQ(edit(cid::device_panel::kCount).text(), QStringLiteral("1"));
    EXPECT_FALSE(spin(cid::device_panel::kCountSpin).isEnabled()) << "a limit of 1";
}

TEST_F(DevicePanelTest, AFullThirtyTwoBitRangeCapsTheContinuousCountAtTenThousand)
{
    FtpFileTransSetting e = devicePut();
    e.deviceType = kR;
    e.deviceNumber = 0;
    e.continuousCount = 10000;
    open(e);
    // A range filling all 32-bit numbers holds 4294967296 of them, which wraps to 0 in a 32-bit
    // variable. A limit computed that way would pull the 10000 down or disable the arrows.
    retype(edit(cid::device_panel::kDeviceNumber), "0");
    EXPECT_EQ(edit(cid::device_panel::kCount).text(), QStringLiteral("10000"));
    EXPECT_TRUE(spin(cid::device_panel::kCountSpin).isEnabled());
    const FtpFileTransSetting stored = pressOk();
    EXPECT_EQ(stored.continuousCount, 10000);
}

TEST_F(DevicePanelTest, ThePreviewFollowsTheNameTheBoxesAndTheClock)
{
    seams.clock.set(wexftp::test::localTime(2024, 5, 6, 7, 8, 9));
    open();
    QLineEdit& preview = edit(cid::device_panel::kPreview);
    EXPECT_EQ(preview.text(), QStringLiteral("PROD000"));
    // The first checked box also brings the underscore. The parts behind it take two digits each
    // and run from year to second.
    click(cid::device_panel::kYear);
    EXPECT_EQ(preview.text(), QStringLiteral("PROD000_24"));
    seams.clock.set(wexftp::test::localTime(2025, 12, 31, 23, 59, 58));
    // The clock is read again on each change: this click adds the month 12 and also turns the year
    // part from 24 into 25.
    click(cid::device_panel::kMonth);
    EXPECT_EQ(preview.text(), QStringLiteral("PROD000_2512"));
    for (const int id : {cid::device_panel::kDay, cid::device_panel::kHour, cid::device_panel::kMinute,
                         cid::device_panel::kSecond})
        click(id);
    EXPECT_EQ(preview.text(), QStringLiteral("PROD000_251231235958"));
    // Only the 000 goes with the box; the stamp stays as it was.
    click(cid::device_panel::kAddDeviceValue);
    EXPECT_EQ(preview.text(), QStringLiteral("PROD_251231235958"));
    EXPECT_FALSE(typeCombo(cid::device_panel::kValueDeviceType).isEnabled())
        << "the reference follows the box";
    EXPECT_FALSE(edit(cid::device_panel::kValueDeviceNumber).isEnabled());
    retype(edit(cid::device_panel::kSendFileName), "");
    EXPECT_EQ(preview.text(), QStringLiteral("_251231235958"));
    seams.clock.set(std::nullopt);
    retype(edit(cid::device_panel::kSendFileName), "A");
    EXPECT_EQ(preview.text(), QStringLiteral("A_")) << "no local time: nothing after the underscore";
}

TEST_F(DevicePanelTest, OpeningAndOkStoreWhatWasStored)
{
    FtpFileTransSetting e = devicePut();
    // The seven low bits are set together, so an option lost on its way through the check boxes
    // shows up in the final comparison.
    e.fileNameOptions = 0x7F;
    e.deviceType = kW;
    e.deviceNumber = 0x1F0;
    e.dataFormat = 5;
    e.wordCount = 2;
    e.continuousCount = 0; // shows as 1
    open(e);
    EXPECT_EQ(edit(cid::device_panel::kCount).text(), QStringLiteral("1"));
    // The count is the one field allowed to change, from 0 to the displayed 1. All other bytes
    // have to come back as they were loaded.
    FtpFileTransSetting expected = e;
    expected.continuousCount = 1;
    const FtpFileTransSetting stored = pressOk();
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof e), 0);
}

// change spoils the valid default entry, message is the text and kind of the box that has to
// appear, and focus is the id of the control that has to hold the focus afterwards.
struct RefusalCase {
    const char* name;
    std::function<void(DevicePanelTest&)> change;
    rules::Message message;
    int focus;
};

std::string utf8(const rules::Message& m) { return toQString(m.text).toStdString(); }

TEST_F(DevicePanelTest, EveryRefusalInItsOrderWithItsFocus)
{
    using T = DevicePanelTest;
    const RefusalCase cases[] = {
        {"invalid send device", [](T& t) { retype(t.edit(cid::device_panel::kDeviceNumber), "1G"); },
         rules::invalidDeviceMessage(), cid::device_panel::kDeviceNumber},
        {"no label chosen: the label list, which is shown",
         [](T& t) {
             // The click replaces the number box with the label list, so the focus has to go to
             // the list; the box is hidden and could not take it. Index -1 clears the selection.
             t.click(cid::device_panel::kDeviceUseLabel);
             t.combo(cid::device_panel::kDeviceLabelList).setCurrentIndex(-1);
         },
         rules::invalidDeviceMessage(), cid::device_panel::kDeviceLabelList},
        {"word count 0",
         [](T& t) {
             // Format 0 locks the word count at 1 and disables its box, so a format with a free
             // count is chosen first. D takes 1 .. 64 here, not the 2 .. 64 of a double word
             // device.
             choose(t.combo(cid::device_panel::kDataFormat), 6);
             retype(t.edit(cid::device_panel::kWordCount), "0");
         },
         rules::integerRangeMessage(1, 64), cid::device_panel::kWordCount},
        {"word count beyond 64",
         [](T& t) {
             choose(t.combo(cid::device_panel::kDataFormat), 6);
             retype(t.edit(cid::device_panel::kWordCount), "65");
         },
         rules::integerRangeMessage(1, 64), cid::device_panel::kWordCount},
        {"continuous count 0", [](T& t) { retype(t.edit(cid::device_panel::kCount), "0"); },
         rules::integerRangeMessage(1, 10000), cid::device_panel::kCount},
        {"continuous count empty", [](T& t) { retype(t.edit(cid::device_panel::kCount), ""); },
         rules::integerRangeMessage(1, 10000), cid::device_panel::kCount},
        {"span beyond the range",
         [](T& t) {
             // The number comes first because typing it would clamp a count typed earlier. From
             // 12287 a count of 2 needs 12288 as well, one past the end, and the focus goes to the
             // number and not to the count.
             retype(t.edit(cid::device_panel::kDeviceNumber), "12287");
             retype(t.edit(cid::device_panel::kCount), "2");
         },
         rules::deviceOutOfRangeMessage(), cid::device_panel::kDeviceNumber},
        {"invalid reference device", [](T& t) { retype(t.edit(cid::device_panel::kValueDeviceNumber), "x"); },
         rules::invalidDeviceMessage(), cid::device_panel::kValueDeviceNumber},
        {"reference label list shown, none chosen",
         [](T& t) {
             t.click(cid::device_panel::kValueDeviceUseLabel);
             t.combo(cid::device_panel::kValueDeviceLabelList).setCurrentIndex(-1);
         },
         rules::invalidDeviceMessage(), cid::device_panel::kValueDeviceLabelList},
        {"no name and no option",
         [](T& t) {
             // The device value is the default entry's only option. With it off and the name
             // empty, nothing is left to form a file name.
             t.click(cid::device_panel::kAddDeviceValue);
             retype(t.edit(cid::device_panel::kSendFileName), "");
         },
         rules::sendFileNameMissingMessage(), cid::device_panel::kSendFileName},
        {"forbidden character", [](T& t) { retype(t.edit(cid::device_panel::kSendFileName), "A*B"); },
         rules::sendFileNameCharactersMessage(), cid::device_panel::kSendFileName},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FtpFileTransSetting e = devicePut();
        // A new dialog on a new default entry keeps one case's change out of the next.
        open(e);
        c.change(*this);
        seams.prompter.expect(utf8(c.message), ui::MsgAnswer::Ok, iconOf(c.message.kind));
        dialog->okButton().click();
        EXPECT_EQ(seams.prompter.pending(), 0u);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        EXPECT_EQ(QApplication::focusWidget(), findControl(&panel(), c.focus));
        EXPECT_EQ(std::memcmp(&dialog->entry(), &e, sizeof e), 0) << "nothing stored";
        seams.prompter.reset();
    }
}

TEST_F(DevicePanelTest, TheWordCountIsCheckedAgainstTheSelectedFormatsOwnRange)
{
    FtpFileTransSetting e = devicePut();
    e.deviceType = kC; // double word: format 6 takes 2 .. 64
    e.deviceNumber = 4;
    e.dataFormat = kAsciiFormat;
    e.wordCount = 1;
    e.continuousCount = 2;
    open(e);
    EXPECT_EQ(edit(cid::device_panel::kWordCount).text(), QStringLiteral("2"))
        << "the type refresh writes it clamped";
    // Typing does not clamp, so the 1 stays in the box for the check. The range 1 .. 64 of a
    // one-word device would let it pass.
    retype(edit(cid::device_panel::kWordCount), "1");
    // Calling the check directly shows no box and returns the message together with the widget
    // that should take the focus.
    const auto refused = panel().findRefusal("/data/");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->refusal.message, rules::integerRangeMessage(2, 64));
    EXPECT_EQ(refused->focus, &edit(cid::device_panel::kWordCount));
}

TEST_F(DevicePanelTest, TheSendFilePathLimitCountsTheDestinationAndThePreview)
{
    open();
    // 1 + 239 + 1 bytes of folder and the 7 of PROD000 make 248, which is still accepted. One more
    // letter in the folder makes 249 and is refused.
    const std::string folder = "/" + std::string(239, 'a') + "/"; // 241 bytes, the preview 7
    EXPECT_FALSE(panel().findRefusal(folder));
    const auto refused = panel().findRefusal("/" + std::string(240, 'a') + "/");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->refusal.message, rules::sendFilePathTooLongMessage());
    EXPECT_EQ(refused->focus, &edit(cid::device_panel::kSendFileName));
}

} // namespace
} // namespace wexftp::ui::test
