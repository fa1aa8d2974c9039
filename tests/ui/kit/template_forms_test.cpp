// The generated forms against what the builder makes: every member is the
// widget of its control, of the class its type names.
#include "res/forms/all_forms.h"
#include "support/widget_test.h"
#include "ui/kit/templates/control_lookup.h"
#include "ui/kit/templates/template_builder.h"

#include <QWidget>

#include <string>
#include <tuple>

namespace wexftp::ui {
namespace {

using test::WidgetTest;

// The fixture adds nothing to the widget test base; the checks live in the templates and tests
// below. One path walks the whole list of generated forms and compares each member table with the
// widgets the builder returns. The other two build a single form and compare its pointers with a
// lookup by control id in the same root.
class TemplateFormsTest : public WidgetTest {};

// The class name without its namespace.
std::string bareClassName(const QObject& w)
{
    const std::string full = w.metaObject()->className();
    // Cuts after the last colon, so "a::b::C" gives "C"; a name without a colon comes back whole.
    const auto colon = full.rfind(':');
    return colon == std::string::npos ? full : full.substr(colon + 1);
}

template <class Form> void expectFormMatchesBuild()
{
    QWidget root;
    const BuiltControls built = buildControls(compiledTemplate(Form::kTemplateId), root);
    const Form form = Form::from(built.widgets);
    (void)form;
    for (const FormMember& m : Form::kMembers) {
        SCOPED_TRACE(testing::Message() << "template " << Form::kTemplateId << " control " << m.id);
        // Must hold before the indexing below. A failure returns from this form's check only, and
        // the fold in the caller goes on with the next form.
        ASSERT_LT(static_cast<std::size_t>(m.index), built.widgets.size());
        const QWidget& w = *built.widgets[static_cast<std::size_t>(m.index)];
        EXPECT_EQ(controlIdOf(w), m.id);
        EXPECT_EQ(bareClassName(w), m.className);
    }
}

TEST_F(TemplateFormsTest, EveryFormMemberIsTheWidgetOfItsControlAndClass)
{
    // The default-made forms only carry their types into the fold; their members are not read.
    std::apply([](auto... forms) { (expectFormMatchesBuild<decltype(forms)>(), ...); }, AllForms{});
}

TEST_F(TemplateFormsTest, BuildFormFillsEveryMember)
{
    QWidget root;
    const auto form = buildForm<FileTransferDialogForm>(root);
    EXPECT_EQ(form.serverCombo, findControl(&root, cid::file_transfer_dialog::kServerCombo));
    EXPECT_EQ(form.destinationFolder, findControl(&root, cid::file_transfer_dialog::kDestinationFolder));
    EXPECT_EQ(form.panelPlace, findControl(&root, cid::file_transfer_dialog::kPanelPlace));
}

TEST_F(TemplateFormsTest, ReplacedPlaceholderMemberPointsToTheReplacement)
{
    QWidget root;
    auto form = buildForm<ServerPageForm>(root);
    // Declared after the root so that it is destroyed first: a parent deletes its children, and
    // this one is on the stack.
    QWidget grid;
    replacePlaceholder(form.grid, grid);
    EXPECT_EQ(form.grid, &grid);
    EXPECT_EQ(findControl(&root, cid::server_page::kGrid), &grid);
}

} // namespace
} // namespace wexftp::ui
