// The help viewer, its pages and the about box.

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

#include "contracts/shop_folder.h"
#include "frame_test.h"
#include "harness/gallery.h"
#include "runtime/core/installation.h"
#include "runtime/windows/help_viewer.h"

namespace perivane::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The page shown when no sheet is open, from the menu, and for a sheet whose tag matches no page.
constexpr auto general_page = "如何使用本系统.htm";

// Only visible viewers count, because a closed one may still exist as a hidden widget.
std::vector<HelpViewer*> viewers() {
    std::vector<HelpViewer*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* viewer = dynamic_cast<HelpViewer*>(widget);
        if (viewer && viewer->isVisible()) found.push_back(viewer);
    }
    return found;
}

// Empty unless exactly one viewer is open, so comparing with a page name also proves that help
// reuses its window instead of adding another.
QString shown_page() {
    return viewers().size() == 1 ? viewers().front()->findChild<QTextBrowser*>()->source().fileName() : QString();
}

using HelpTest = FrameTest;

TEST_F(HelpTest, TheButtonShowsTheSheetsPageAndTheMenuTheGeneralOne) {
    open_empty_frame();
    click_toolbar("帮助");
    EXPECT_EQ(shown_page(), general_page);

    Window& staff = open_sheet("m_dravenn_gzyy");
    click_toolbar("帮助");
    // Stops the test on a mismatch, since front() below needs a viewer to be there.
    ASSERT_EQ(shown_page(), "工作人员维护.htm");
    EXPECT_EQ(viewers().front()->windowTitle(), "帮助 - 工作人员维护");
    // The viewer must not take the sheet's place as the window in use, or the next click on help
    // would lose the sheet's page.
    EXPECT_EQ(Desktop::instance().in_use(), &staff);
    save_to_gallery(*viewers().front(), "help_viewer");

    choose_menu("m_bz");
    EXPECT_EQ(shown_page(), general_page);

    // A tag without a page of its own falls back to the general page.
    staff.set_tag("没有这一页");
    click_toolbar("帮助");
    EXPECT_EQ(shown_page(), general_page);
}

TEST_F(HelpTest, TheViewerIsWorkedByKeyboardAndGoesWithTheProgram) {
    Frame& frame = open_empty_frame();
    choose_menu("m_bz");
    // Tab reaches the first link of the page and Enter follows it; Alt+Left then goes back through
    // the history.
    type_text("\t\n");
    EXPECT_EQ(shown_page(), "VIP客户如何收费.htm");
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(shown_page(), general_page);
    press(Qt::Key_Escape);
    EXPECT_TRUE(viewers().empty());

    // Opened once more, so that closing the frame has a viewer to take along.
    choose_menu("m_bz");
    frame.close_window();
    settle();
    EXPECT_EQ(application().exit_code(), 0);
    EXPECT_TRUE(viewers().empty());
}

TEST(HelpPages, EveryLinkLeadsToAPage) {
    const QDir folder(data_path("help"));
    // Without this, a missing or empty folder would pass, as the loop would have nothing to check.
    ASSERT_TRUE(folder.exists(general_page));
    for (const QString& page : folder.entryList({"*.htm"})) {
        SCOPED_TRACE(page.toStdString());
        QFile file(folder.filePath(page));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QString text = file.readAll();
        for (const auto& link : QRegularExpression(R"-(href="([^"]*)")-").globalMatch(text)) {
            // The whole link is taken as a file name in the help folder, so a web address or a
            // link with an anchor would fail here.
            EXPECT_TRUE(folder.exists(link.captured(1)))
                << page.toStdString() << ": " << link.captured(1).toStdString();
        }
    }
}

TEST_F(HelpTest, TheAboutBoxNamesTheShopTheSystemAndTheSupport) {
    const auto& contact = shop_folder::support_contact;
    // The contact holds markup on purpose: the box expected below has to give "<b>" back as typed.
    set_profile_string(shop_folder::settings_file, contact.section, contact.key, "电话 <b>123");
    open_empty_frame();
    Window& about = open_sheet("m_about1");
    EXPECT_EQ(about.title(), "关于Perivane");
    EXPECT_EQ(control<QLabel>(about, "st_3").text(), "店铺名称：青丝坊");
    EXPECT_EQ(control<QLabel>(about, "st_2").text(), "所在地市：杭州");

    expect_box("系统信息", AllOf(HasSubstr(QSysInfo::prettyProductName().toStdString()), HasSubstr("Perivane 1.1"),
                                 HasSubstr(QDir::current().filePath("db/calvessa.db").toStdString())));
    expect_box("提示", "电话 <b>123");
    // Three pairs of Tab and Enter work the buttons in turn: the first two bring the boxes in the
    // order expected above, and the third closes the sheet.
    type_text("\t\n\t\n\t\n");
    EXPECT_TRUE(open_sheets().isEmpty());
}

}  // namespace
}  // namespace perivane::test
