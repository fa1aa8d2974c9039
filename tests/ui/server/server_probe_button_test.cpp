// The server page's connection test, against a real FTP server on 127.0.0.1
// (and loopback sockets that stall): the button, the progress dialog, the
// result box, and that the record is left as it was.
#include "demo/local_ftp_server.h"
#include "demo/sample_project.h"
#include "model/unit_param.h"
#include "net/ftp_test_server.h"
#include "net/loopback_sockets.h"
#include "server_page_fixture.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/server/dlg_server_probe.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstring>

namespace wexftp::ui::test {
namespace {

using namespace std::chrono_literals;
using net::test::FtpTestServer;
using wexftp::test::ScratchDir;

// Runs the page's connection test from the click on its button to the result box, against loopback
// servers that answer, refuse, stall or echo the password. Usually configure() fills a server in
// the session's record, open() builds the page over it, a box answer and a dialog action are
// queued, and probeServer() clicks. The queued action runs while the progress dialog is up, inside
// that click, so the checks after probeServer() see the finished outcome. Tests that repeat this
// sequence in a loop call SetUp() again for a new record and open() for a new page.
const std::string kHost = "127.0.0.1";
const std::string kUserId = "plc";
// 密 is two code-page bytes: the password goes out as stored.
const std::string kPassword = "s3cr:t" + gbk("密");

// Works on the bare page from open(), not on the whole settings window. Locals of a test body,
// such as its FTP server, are gone before the members here are destroyed.
class ServerTestButtonTest : public ServerPageTest {
protected:
    void configure(int s, std::uint16_t port, std::string_view password = kPassword, bool passive = true)
    {
        FtpServerSetting& entry = server(record(), s);
        setAddress(entry, kHost);
        setUserId(entry, kUserId);
        setPassword(entry, password);
        entry.portNumber = port;
        // The record holds 1 for passive and 0 for active.
        entry.openMode = passive ? 1 : 0;
    }

    // Looked up on every call because open() replaces the page, and a kept pointer would then
    // dangle.
    QPushButton& button() const
    {
        auto* b = control<QPushButton>(page.get(), cid::server_page::kTestConnection);
        EXPECT_NE(b, nullptr);
        return *b;
    }

    // Puts the cursor on server s and clicks the button, as the user does.
    void probeServer(int s)
    {
        grid().SelectCell(row(s), CPageFtpBasic::kAddressColumn);
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(button().isEnabled());
        QTest::mouseClick(&button(), Qt::LeftButton);
    }

    using DialogAction = std::function<void(CDlgServerProbe&)>;

    // The progress dialog's action: waits (bounded) until the test ends and
    // the dialog closes itself, noting the stage line it showed first.
    DialogAction waitForTheEnd()
    {
        return [this](CDlgServerProbe& dialog) {
            // Read before the wait, while the dialog still shows its first stage.
            stageLines.push_back(stageText(dialog));
            // qWaitFor keeps handling events, which lets the dialog learn that the worker has
            // ended. The limit is 20 seconds.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 20000));
        };
    }

    // Closes the running dialog's window or clicks its Cancel; the time until it has closed.
    static std::chrono::steady_clock::duration stopAndWaitForClose(CDlgServerProbe& dialog, bool byClose)
    {
        const auto asked = std::chrono::steady_clock::now();
        if (byClose)
            dialog.close();
        else
            QTest::mouseClick(control<QPushButton>(&dialog, cid::server_probe_dialog::kCancel),
                              Qt::LeftButton);
        // The 5 seconds only keep a hung dialog from blocking the run; callers hold the returned
        // time against tighter limits of 1 second or 500 ms.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
        return std::chrono::steady_clock::now() - asked;
    }

    static QString stageText(const CDlgServerProbe& dialog)
    {
        return control<QLabel>(&dialog, cid::server_probe_dialog::kStageText)->text();
    }

    // Tests server 0 against ftp (passive) and gives the text of the one result box.
    std::string resultBoxOf(const net::test::ScriptedFtpServer& ftp)
    {
        configure(0, ftp.port());
        open();
        // Queued without an expected text, because the text is what the caller wants to examine.
        seams.prompter.answer();
        auto progress = seams.modal.expectDialog<CDlgServerProbe>(waitForTheEnd());
        probeServer(0);
        EXPECT_TRUE(progress.accepted());
        const auto& boxes = seams.prompter.boxes();
        EXPECT_EQ(boxes.size(), 1U);
        // EXPECT_EQ does not stop the function, so a missing box must not lead to front() on an
        // empty list.
        return boxes.empty() ? std::string() : boxes.front().textUtf8;
    }

    // Searches for the password in its stored code-page bytes. The failure message leaves the box
    // text out, so the test log does not repeat the password.
    void expectNoPasswordInAnyBox()
    {
        for (const auto& box : seams.prompter.boxes())
            EXPECT_TRUE(box.request.text.find(kPassword) == std::string::npos) << "a box shows the password";
    }

    // A box text fit for a failure message: should it hold the password, the
    // message does not repeat it.
    static std::string printable(const std::string& text)
    {
        std::string shown = text;
        // Both forms are needed because 密 has different bytes in the code page and in UTF-8.
        // Searching again from the start comes to an end, since "<password>" does not contain the
        // secret.
        for (const std::string& secret : {kPassword, fromGbkToUtf8(kPassword)})
            for (auto at = shown.find(secret); at != std::string::npos; at = shown.find(secret))
                shown.replace(at, secret.size(), "<password>");
        return shown;
    }
    static std::string fromGbkToUtf8(const std::string& bytes) { return fromGbk(bytes).toStdString(); }

    static bool contains(const std::string& text, std::string_view part)
    {
        return text.find(part) != std::string::npos;
    }

    // Served as the root directory by the FTP servers here that need one; it is shared by all
    // rounds of a loop.
    ScratchDir home;
    // First stage line of each dialog that waitForTheEnd() handled, in the order they ran.
    std::vector<QString> stageLines;
};

TEST_F(ServerTestButtonTest, IsEnabledOnlyForAConfiguredServerOnAPageThatOffersIt)
{
    // One page set-up and the button state expected for server 2. A server counts as configured
    // only with both an address and a user ID.
    struct Case {
        const char* name;
        std::string address;
        std::string userId;
        bool functionOn;
        bool readOnly;
        bool enabled;
    };
    const Case cases[] = {
        {"Empty", "", "", true, false, false},
        {"AddressOnly", kHost, "", true, false, false},
        {"UserIdOnly", "", kUserId, true, false, false},
        {"Configured", kHost, kUserId, true, false, true},
        {"FunctionOff", kHost, kUserId, false, false, false},
        // The test reads the record only: a window opened for viewing offers it.
        {"ReadOnlyWindow", kHost, kUserId, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Set in the record as well as passed to open(), because open() does not call
        // SetFunctionEnabled() on a read-only page.
        record().functionSwitch = c.functionOn ? 1 : 0;
        setAddress(server(record(), 2), c.address);
        setUserId(server(record(), 2), c.userId);
        // Port 21 is never contacted here: the button is only looked at, not clicked.
        configure(0, 21);
        open(c.readOnly, c.functionOn);
        grid().SelectCell(row(2), CPageFtpBasic::kUserIdColumn);
        EXPECT_EQ(button().isEnabled(), c.enabled);
        // Server 0 is configured, server 1 is not: the button follows the cursor.
        grid().SelectCell(row(0), CPageFtpBasic::kUserIdColumn);
        // Server 0 is complete in each case, so only the page decides: FunctionOff gives false ||
        // false, disabled, and ReadOnlyWindow gives false || true, enabled.
        EXPECT_EQ(button().isEnabled(), c.functionOn || c.readOnly);
        grid().SelectCell(row(1), CPageFtpBasic::kUserIdColumn);
        EXPECT_FALSE(button().isEnabled());
    }
}

// Server 3 starts empty. The address alone leaves the button disabled, the user ID enables it, and
// switching the function off disables it again although the server is still complete.
TEST_F(ServerTestButtonTest, FollowsTheServerAsItIsTypedAndSwitchedOff)
{
    open();
    grid().SelectCell(row(3), CPageFtpBasic::kAddressColumn);
    EXPECT_FALSE(button().isEnabled());
    replaceWith(3, CPageFtpBasic::kAddressColumn, "192.168.0.9");
    EXPECT_FALSE(button().isEnabled());
    replaceWith(3, CPageFtpBasic::kUserIdColumn, "user");
    EXPECT_TRUE(button().isEnabled());
    bool off = false;
    page->SetFunctionEnabled(&off, true);
    EXPECT_FALSE(button().isEnabled());
}

TEST_F(ServerTestButtonTest, StaysAtTheGridsRightEdgeUnderItWhenThePageGrows)
{
    open();
    // The first round checks the layout as opened, the second after adding 120 pixels to the
    // width.
    for (const int wider : {0, 120}) {
        page->resize(page->width() + wider, page->height());
        const QRect b = button().geometry();
        const QRect g = grid().geometry();
        EXPECT_EQ(b.right(), g.right()) << wider;
        // QRect::bottom() is the last row inside the rectangle: for a grid with top 10 and height
        // 100 it is 109, so a button at 110 passes without overlap.
        EXPECT_GT(b.top(), g.bottom()) << wider;
        EXPECT_TRUE(button().isVisible());
    }
}

TEST_F(ServerTestButtonTest, ReachedServerGivesTheSuccessBoxInBothOpenModes)
{
    // One server serves both rounds; only the open mode stored in the record differs.
    FtpTestServer ftp(kHost, home.root(), kUserId, kPassword);
    ASSERT_TRUE(ftp.started()) << ftp.problem();
    for (const bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        SetUp();
        configure(1, ftp.port(), kPassword, passive);
        open();
        // Copied after open(), so that anything the page does to the record while loading is not
        // put down to the connection test.
        const FtpClientUnitParam before = record();
        seams.prompter.answer();
        auto progress = seams.modal.expectDialog<CDlgServerProbe>(waitForTheEnd());
        probeServer(1);

        ASSERT_TRUE(progress.appeared());
        EXPECT_TRUE(progress.accepted());
        EXPECT_FALSE(progress.leftOpen());
        EXPECT_EQ(progress.title(), QStringLiteral("连接测试"));
        ASSERT_EQ(seams.prompter.boxes().size(), 1U);
        const auto& box = seams.prompter.boxes().front();
        EXPECT_EQ(box.request.icon, MsgIcon::Information);
        EXPECT_EQ(box.titleUtf8, "FTP客户端设定工具");
        EXPECT_TRUE(box.hadParent);
        EXPECT_TRUE(contains(box.textUtf8, "FTP服务器(No.1)的连接测试成功。\n已连接并登录,根目录可以列出。"))
            << printable(box.textUtf8);
        // 226 is the FTP reply that ends a data transfer, so it shows that the listing went
        // through and not just the login.
        EXPECT_TRUE(contains(box.textUtf8, "服务器的应答: 226")) << printable(box.textUtf8);
        EXPECT_TRUE(contains(box.textUtf8, "此测试是从这台电脑进行的。单元通过其自身的网络连接FTP服务器"))
            << printable(box.textUtf8);
        expectNoPasswordInAnyBox();
        // Compares the whole record byte by byte, so a change in a field the page does not show is
        // found as well.
        EXPECT_EQ(std::memcmp(&before, &record(), sizeof before), 0) << "the test changed the record";
        seams.prompter.reset();
    }
}

TEST_F(ServerTestButtonTest, EverySampleServerOnThisMachineReachesTheDemosOwnServer)
{
    // wexftp-demo --ftp-server, at a free port instead of the sample's.
    const demo::Project sample = demo::sampleProject();
    // Port 0 lets the system choose; local.port() then gives the number that is put into each
    // tested entry.
    demo::LocalFtpServer local(demo::loopbackAccounts(sample), home.root(), 0);
    ASSERT_TRUE(local.started()) << local.problem();
    int probed = 0;
    for (const auto& [number, data] : sample.units)
        for (int s = 0; s < kServerCount; ++s) {
            const FtpServerSetting& stored = server(data.record, s);
            // Skips empty entries and those on other machines, so the test does not reach out to
            // the network.
            if (!isConfigured(stored) || !demo::isLoopbackAddress(address(stored))) continue;
            SCOPED_TRACE("unit " + std::to_string(number) + " server " + std::to_string(s));
            SetUp();
            // Takes over the sample's entry whole and then changes the port alone, so its own
            // address, account and open mode are what gets tested.
            server(record(), s) = stored;
            server(record(), s).portNumber = local.port();
            open();
            seams.prompter.answer();
            auto progress = seams.modal.expectDialog<CDlgServerProbe>(waitForTheEnd());
            probeServer(s);
            ASSERT_TRUE(progress.appeared());
            ASSERT_EQ(seams.prompter.boxes().size(), 1U);
            EXPECT_TRUE(contains(seams.prompter.boxes().front().textUtf8,
                                 "FTP服务器(No." + std::to_string(s) + ")的连接测试成功。"))
                << printable(seams.prompter.boxes().front().textUtf8);
            seams.prompter.reset();
            ++probed;
        }
    // Without this count the test would pass even if each sample entry had been skipped.
    EXPECT_GE(probed, 4);
}

TEST_F(ServerTestButtonTest, WrongPasswordGivesTheFailureBoxWithTheLoginReply)
{
    FtpTestServer ftp(kHost, home.root(), kUserId, kPassword);
    ASSERT_TRUE(ftp.started()) << ftp.problem();
    // Begins with the right password, so a server comparing only that many bytes would let it in.
    const std::string wrong = kPassword + "x";
    configure(0, ftp.port(), wrong);
    open();
    seams.prompter.answer();
    auto progress = seams.modal.expectDialog<CDlgServerProbe>(waitForTheEnd());
    probeServer(0);

    // Accepted means that the test came to a result, good or bad. A failed login still accepts the
    // dialog; cancelling is what rejects it.
    EXPECT_TRUE(progress.accepted());
    ASSERT_EQ(seams.prompter.boxes().size(), 1U);
    const auto& box = seams.prompter.boxes().front();
    EXPECT_EQ(box.request.icon, MsgIcon::Warning);
    EXPECT_TRUE(contains(box.textUtf8, "FTP服务器(No.0)的连接测试失败。\n原因: 服务器拒绝了用户ID或密码。"))
        << printable(box.textUtf8);
    EXPECT_TRUE(contains(box.textUtf8, "未完成的步骤: 登录")) << printable(box.textUtf8);
    // 530 is the FTP reply for a login that was refused.
    EXPECT_TRUE(contains(box.textUtf8, "服务器的应答: 530")) << printable(box.textUtf8);
    EXPECT_TRUE(contains(box.textUtf8, "此测试是从这台电脑进行的。")) << printable(box.textUtf8);
    EXPECT_TRUE(box.request.text.find(wrong) == std::string::npos) << "the box shows the password";
    EXPECT_EQ(stageLines, std::vector<QString>{QStringLiteral("正在连接服务器…")});
}

TEST_F(ServerTestButtonTest, CancelOrCloseEndsAStalledConnectWithinASecondAndShowsNoBox)
{
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "window closed" : "Cancel clicked");
        SetUp();
        net::test::StalledListener stalled(kHost);
        ASSERT_NE(stalled.port(), 0);
        configure(2, stalled.port());
        open();
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        // Ticks on the window's thread, so the count grows only while that thread handles events.
        ticker.start(10);
        std::chrono::steady_clock::duration toClose{};
        auto progress = seams.modal.expectDialog<CDlgServerProbe>([&](CDlgServerProbe& dialog) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.testRunning(); }, 5000));
            // The connect hangs on the worker; the window goes on handling events.
            QTest::qWait(300);
            // 300 ms at one tick per 10 ms allows about 30. Asking for more than 5 leaves room for
            // a slow machine, yet still fails if the connect holds the window's thread.
            EXPECT_GT(ticks, 5);
            EXPECT_TRUE(dialog.isVisible());
            toClose = stopAndWaitForClose(dialog, byClose);
            // The dialog may disappear only after its worker has ended.
            EXPECT_FALSE(dialog.testRunning());
        });
        probeServer(2);
        EXPECT_FALSE(progress.accepted());
        EXPECT_FALSE(progress.leftOpen());
        EXPECT_LT(toClose, 1s);
        EXPECT_TRUE(seams.prompter.boxes().empty());
    }
}

TEST_F(ServerTestButtonTest, CancelShowsThatTheTestIsStoppingUntilTheWorkerEnds)
{
    net::test::StalledListener stalled(kHost);
    ASSERT_NE(stalled.port(), 0);
    configure(0, stalled.port());
    open();
    auto progress = seams.modal.expectDialog<CDlgServerProbe>([&](CDlgServerProbe& dialog) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.testRunning(); }, 5000));
        EXPECT_EQ(stageText(dialog), QStringLiteral("正在连接服务器…"));
        auto* cancel = control<QPushButton>(&dialog, cid::server_probe_dialog::kCancel);
        // Two quick presses ask once; the dialog waits for the worker.
        cancel->click();
        // click() does its work before it returns and no events run in between, so this text is
        // seen before the worker's end can close the dialog.
        EXPECT_EQ(stageText(dialog), QStringLiteral("正在取消…"));
        EXPECT_FALSE(cancel->isEnabled());
        // The second request comes through reject(), as the button is disabled by now; it must
        // neither close the dialog early nor upset the first request.
        dialog.reject();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    });
    probeServer(0);
    EXPECT_FALSE(progress.accepted());
    EXPECT_TRUE(seams.prompter.boxes().empty());
}

// A server that never answers QUIT: the result is known, the worker still
// closes the connection. Cancel then ends the wait and no box is shown.
TEST_F(ServerTestButtonTest, CancelDuringAHungShutdownClosesTheDialogWithinHalfASecond)
{
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "window closed" : "Cancel clicked");
        SetUp();
        net::test::ScriptedFtpServer ftp(kHost, "quit-silent");
        ASSERT_TRUE(ftp.started()) << ftp.problem();
        configure(0, ftp.port());
        open();
        std::chrono::steady_clock::duration toClose{};
        auto progress = seams.modal.expectDialog<CDlgServerProbe>([&](CDlgServerProbe& dialog) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.testRunning(); }, 5000));
            // Once QUIT has arrived the listing is over, so from here on the dialog is waiting
            // only for the connection to close.
            ASSERT_TRUE(ftp.waitFor("QUIT"));
            // Gives a dialog that does not wait for its worker the time to close, which the next
            // check would catch.
            QTest::qWait(100);
            ASSERT_TRUE(dialog.isVisible()) << "the dialog did not wait for the connection to close";
            toClose = stopAndWaitForClose(dialog, byClose);
        });
        probeServer(0);
        EXPECT_FALSE(progress.accepted());
        EXPECT_LT(toClose, 500ms);
        EXPECT_TRUE(seams.prompter.boxes().empty());
    }
}

// Destroying the dialog while the worker waits for the answer to QUIT stops
// the worker at once: the window's thread is not held.
TEST_F(ServerTestButtonTest, ADialogDestroyedDuringAHungShutdownDoesNotHoldTheWindow)
{
    net::test::ScriptedFtpServer ftp(kHost, "quit-silent");
    ASSERT_TRUE(ftp.started()) << ftp.problem();
    // Built directly, without page or modal runner, so that the test decides when it is destroyed.
    // The inner lambda fills server 0 first and returns a copy of it to be turned into connection
    // settings.
    auto dialog = std::make_unique<CDlgServerProbe>(0, net::serverSettings([&] {
                                                        configure(0, ftp.port());
                                                        return server(record(), 0);
                                                    }()));
    // Showing the dialog is enough to start the test; show() also returns at once, where exec()
    // would hold the test here.
    dialog->show();
    ASSERT_TRUE(ftp.waitFor("QUIT"));
    // Times the destructor alone, which has to stop the worker before it can return.
    const auto asked = std::chrono::steady_clock::now();
    dialog.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms);
}

// The result box shows the server's reply: one that echoes the password, as
// stored or in UTF-8, just before the reply is cut, is withheld there too.
TEST_F(ServerTestButtonTest, AReplyEchoingThePasswordReachesNoBox)
{
    for (const auto& [scenario, argument] :
         {std::pair<std::string, std::string>{"echo-password", "509"}, {"echo-password-utf8", ""}}) {
        SCOPED_TRACE(scenario + " " + argument);
        SetUp();
        net::test::ScriptedFtpServer ftp(kHost, scenario, argument);
        ASSERT_TRUE(ftp.started()) << ftp.problem();
        const std::string text = resultBoxOf(ftp);
        EXPECT_TRUE(contains(text, "服务器拒绝了用户ID或密码。")) << printable(text);
        EXPECT_TRUE(contains(text, "(reply withheld: it holds the password)")) << printable(text);
        // Looks for the first four characters, "s3cr", so a password cut off part way is found
        // too. They are plain ASCII and the same in both forms.
        for (const std::string& secret : {kPassword, fromGbkToUtf8(kPassword)})
            EXPECT_FALSE(contains(text, secret.substr(0, 4))) << printable(text);
        seams.prompter.reset();
    }
}

// Login needs only the control connection, whereas listing the root directory needs a second one
// for data. The box therefore has to name the listing as the unfinished step.
TEST_F(ServerTestButtonTest, ARefusedDataConnectionIsNamedWithTheOpenMode)
{
    net::test::ScriptedFtpServer ftp(kHost, "refuse-data");
    ASSERT_TRUE(ftp.started()) << ftp.problem();
    const std::string text = resultBoxOf(ftp);
    // The mode in brackets is passive because resultBoxOf() uses configure()'s default.
    EXPECT_TRUE(contains(text, "原因: 无法建立数据连接(被动模式)")) << text;
    EXPECT_TRUE(contains(text, "未完成的步骤: 列出根目录")) << text;
    // The server did answer on its port, so the reason for a port without an FTP server must not
    // appear.
    EXPECT_FALSE(contains(text, "该端口没有FTP服务器")) << text;
}

} // namespace
} // namespace wexftp::ui::test
