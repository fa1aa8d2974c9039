// Every template, built at the template face as this machine resolves it,
// fits a 1366x768 screen with a title bar and a task bar.
#include "support/small_screen.h"
#include "support/widget_test.h"
#include "ui/kit/dialog_font.h"
#include "ui/kit/dialog_units.h"
#include "ui/kit/template_builder.h"
#include "ui/kit/template_library.h"

#include <QDialog>
#include <QFontInfo>

namespace wexftp::ui {
namespace {

class TemplateScreenFitTest : public test::WidgetTest {};

TEST_F(TemplateScreenFitTest, TemplateFaceIsASongFaceOfTheTemplatesOwnFigures)
{
    const QFont font = dialogFont(QStringLiteral("宋体"), 9);
    const DialogUnits units = DialogUnits::forFont(font);
    RecordProperty("family", QFontInfo(font).family().toStdString());
    // 1.5 pixels per unit both ways at 96 dpi, as the templates were laid out.
    EXPECT_EQ(units.baseX(), 6) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(units.baseY(), 12) << QFontInfo(font).family().toStdString();
}

TEST_F(TemplateScreenFitTest, EveryTemplateFitsTheSmallScreen)
{
    for (const int id : dialogTemplateIds()) {
        const DialogTemplate* tmpl = findDialogTemplate(id);
        ASSERT_NE(tmpl, nullptr) << id;
        QDialog root;
        buildFromTemplate(*tmpl, root);
        RecordProperty("template_" + std::to_string(id),
                       std::to_string(root.width()) + "x" + std::to_string(root.height()));
        EXPECT_TRUE(test::fitsSmallScreen(root.size())) << id << ": " << root.width() << "x" << root.height();
    }
}

} // namespace
} // namespace wexftp::ui
