/*
 * Checks that the shared QApplication is created on demand and reused, and that fonts asked for by
 * a template's face name can draw Chinese. The font tests depend on the installed fonts, so one
 * stops early when no fallback family is found.
 */
#include "support/widget_test.h"
#include "ui/kit/seams/qt_application.h"
#include "ui/kit/templates/dialog_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QThread>

namespace wexftp::test {
namespace {

class QtApplicationTest : public WidgetTest {};

TEST_F(QtApplicationTest, OneApplicationOnTheCallingThreadKeptAcrossCalls)
{
    QApplication* first = ui::ensureApplication();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, ui::ensureApplication());
    EXPECT_EQ(first, QCoreApplication::instance());
    EXPECT_TRUE(ui::ownsApplication()) << "the test process had none, so the library made it";
    EXPECT_EQ(QThread::currentThread(), first->thread());
}

TEST_F(QtApplicationTest, TemplateFaceNameResolvesToAFontWithChineseGlyphs)
{
    ui::ensureApplication();
    ASSERT_FALSE(ui::cjkFallbackFamilies().isEmpty()) << "no CJK font installed";
    const QFont font(QStringLiteral("宋体"), 9);
    const QFontMetrics metrics(font);
    for (const char32_t c : {U'中', U'设', U'软'}) EXPECT_TRUE(metrics.inFontUcs4(c)) << int(c);
}

TEST_F(QtApplicationTest, DialogFontKeepsItsSizeAndHasChineseGlyphs)
{
    const QFont font = ui::dialogFont(QStringLiteral("宋体"), 9);
    EXPECT_EQ(9, font.pointSize());
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'宋'));
    // A face that is not installed must still give a font with Chinese glyphs, so the fallback may
    // not depend on the requested name being known.
    const QFont unknown = ui::dialogFont(QStringLiteral("No Such Face 123"), 9);
    EXPECT_TRUE(QFontMetrics(unknown).inFontUcs4(U'宋'));
}

} // namespace
} // namespace wexftp::test
