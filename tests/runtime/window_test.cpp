// The life of a window, and the plain controls.

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "harness/search_sheets.h"
#include "harness/shop_test.h"
#include "runtime/windows/edit_mask.h"
#include "runtime/windows/message_box.h"

namespace perivane::test {
namespace {

using testing::ElementsAre;

// Opens registered windows by name, works them with keys and clicks, and checks the order of their
// events, what a script can still do after closing its window, and what masked fields accept. The
// main window logs its hooks in a list; the response window derives from it and hands its
// parameter plus one back to its opener. The fixture registers both classes before the first test,
// since opening goes by name. What answers a dialog is set up before the step that raises it.
class w_life_test : public Window {
public:
    explicit w_life_test(WindowKind kind = WindowKind::main) : Window({.bounds = {0, 0, 1500, 800}, .kind = kind}) {}

    // The number after the bounds sets the tab order: date 10, days 20, button 30. Typing
    // therefore starts in the date, though the button is placed first.
    CommandButton& button = place<CommandButton>("button", {20, 20, 400, 96}, 30, "&Go");
    EditMask& date = place<EditMask>("date", {20, 140, 500, 96}, 10, "yyyy-mm-dd");
    EditMask& days = place<EditMask>("days", {20, 260, 500, 96}, 20, "##");
    QStringList events;

private:
    void on_open() override { events << "open"; }
    void on_show() override { events << "show"; }
    void on_activate() override { events << "activate"; }
};

class w_response_test final : public w_life_test {
public:
    w_response_test() : w_life_test(WindowKind::response) {
        // The parameter must hold an int, or std::any_cast throws std::bad_any_cast.
        button.on_clicked = [this] { close_with_return(std::any_cast<int>(parameter()) + 1); };
    }
};

class WindowTest : public ShopTest {
protected:
    static void SetUpTestSuite() {
        Registry::instance().add_class<w_life_test>("w_life_test");
        Registry::instance().add_class<w_response_test>("w_response_test");
    }

    w_life_test& open() {
        start();
        return *open_window<w_life_test>("w_life_test");
    }
};

TEST_F(WindowTest, ShowsOnceAndComesBackIntoUseAfterADialog) {
    w_life_test& host = open();
    EXPECT_EQ(open_window("w_life_test"), &host);

    // Two tabs lead from the date over the days to the button, and the newline presses it, which
    // turns 41 into 42.
    expect_dialog([](QWidget& /*dialog*/) { type_text("\t\t\n"); });
    EXPECT_EQ(std::any_cast<int>(Desktop::instance().open("w_response_test", 41)), 42);
    EXPECT_THAT(host.events, ElementsAre("open", "show", "activate", "activate"));

    host.showMinimized();
    host.appear();
    settle();
    EXPECT_EQ(host.events.count("show"), 1);
}

TEST_F(WindowTest, PressesThatPileUpRunTheScriptOnce) {
    w_life_test& host = open();
    int runs = 0;
    for (const bool closes : {false, true}) {
        host.button.on_clicked = [&, closes] {
            ++runs;
            // As message_box() yields void, the other arm of the conditional must be void too,
            // hence the cast.
            closes ? void(host.close_window()) : message_box("提示", "done");
        };
        if (!closes) expect_box("提示", "done");
        // Three presses make one run in each pass, so two passes give 2; the first pass also
        // expects just one box.
        for (int press = 0; press < 3; ++press) host.button.click();
        settle();
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(WindowTest, AWindowThatClosesItselfLivesUntilItsScriptEnds) {
    w_life_test& host = open();
    // The Ref turns false as soon as the window is closed, while the QPointer stays set until the
    // widget is destroyed, after the script has returned.
    const Ref<CommandButton> reference = &host.button;
    const QPointer<QWidget> widget = &host;
    host.button.on_clicked = [&] {
        host.close_window();
        EXPECT_FALSE(reference);
        message_box("提示", "closed");
        EXPECT_TRUE(widget);
    };
    expect_box("提示", "closed");
    click(host.button);
    EXPECT_FALSE(widget);
}

TEST_F(WindowTest, AMessageBoxHasRoomForItsTitleAndItsWholeText) {
    for (const int length : {1, 20, 200}) {
        SCOPED_TRACE(length);
        on_unexpected([](QWidget& box) {
            const auto& label = *box.findChild<QLabel*>("qt_msgbox_label");
            // The text is measured with the label's own wrapping; without the flag, 200 characters
            // would count as one long line and seem not to fit.
            const int wrapping = label.wordWrap() ? Qt::TextWordWrap : 0;
            const QSize needed = label.fontMetrics().boundingRect(label.rect(), wrapping, label.text()).size();
            EXPECT_LE(needed.width(), label.width());
            EXPECT_LE(needed.height(), label.height());
            EXPECT_GE(box.width(), 200);
            box.close();
        });
        message_box("提示", QString(length, u'字'));
    }
}

TEST_F(WindowTest, MaskedFieldsTakeOnlyWhatFits) {
    w_life_test& host = open();
    int modifications = 0;
    host.date.on_modified = [&] { ++modifications; };
    host.days.set_spin(1, 12);
    EXPECT_EQ(host.date.date(), empty_date());

    // The mask supplies the dashes, so digits alone make 2024-02-29. After the tab, "##" drops the
    // x, takes 1 and 2, and has no place for the 3.
    type_text("20240229\t1x23");
    EXPECT_EQ(host.date.date(), QDate(2024, 2, 29));
    // 12 is the top of the spin range, so Up leaves it there.
    press(Qt::Key_Up);
    EXPECT_EQ(host.days.text(), "12");

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // One Delete empties the whole date, and an empty date may be left, unlike half a one.
    press(Qt::Key_Delete);
    type_text("\t");
    EXPECT_EQ(host.date.date(), empty_date());
    EXPECT_TRUE(host.date.accept_text());
    // One for the date typed and one for clearing it; accept_text() with nothing new adds none.
    EXPECT_EQ(modifications, 2);
}

// Leaving the field, by key or mouse, or asking it for its date, calls the operator back to what is no whole date.
TEST_F(WindowTest, AMaskedDateThatIsNoWholeDateIsRefusedWithTheCursorInIt) {
    w_life_test& host = open();
    int modifications = 0;
    host.date.on_modified = [&] { ++modifications; };
    const auto refused_in_field = [&](const char* text) {
        EXPECT_TRUE(host.date.hasFocus()) << text;
        EXPECT_EQ(host.date.text(), text);  // without the places still to be typed
        EXPECT_EQ(host.date.date(), empty_date()) << text;
    };

    // Each case is the digits typed, the text then shown and the refusal. The last has all its
    // digits but names no real day, so it gets the other message.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"202612", "2026-12-", "请输入完整的日期，例如 2024-03-05。"},
        {"2026121", "2026-12-1", "请输入完整的日期，例如 2024-03-05。"},
        {"2", "2--", "请输入完整的日期，例如 2024-03-05。"},
        {"20240231", "2024-02-31", "请输入有效的日期，例如 2024-03-05。"},
    };
    for (const auto& [digits, text, refusal] : cases) {
        SCOPED_TRACE(digits);
        enter(host, "date", digits);
        expect_box("提示", refusal);
        press(Qt::Key_Tab);
        refused_in_field(text);
        verify();

        expect_box("提示", refusal);
        click(host.days);
        refused_in_field(text);
        verify();

        // The focus is moved away first, so that accept_text() has to bring it back itself.
        host.days.setFocus();
        expect_box("提示", refusal);
        EXPECT_FALSE(host.date.accept_text());
        settle();  // until the window is active again, and gives the field its focus
        refused_in_field(text);
        verify();
    }
    // A refused text is no modification, however often the field was left; the whole date below is
    // the first to count.
    EXPECT_EQ(modifications, 0);

    enter(host, "date", "20261205\t");
    EXPECT_EQ(host.date.date(), QDate(2026, 12, 5));
    EXPECT_TRUE(host.days.hasFocus());
    EXPECT_EQ(modifications, 1);
}

}  // namespace
}  // namespace perivane::test
