// The button in a window: mouse, keys, pictures and tips.

#include "buttons/xp_button.h"

#include <QAccessible>
#include <QDir>
#include <QTest>

#include "harness/gallery.h"
#include "harness/shop_test.h"
#include "runtime/windows/message_box.h"
#include "sheets/shop_window.h"

namespace perivane::test {
namespace {

using buttons::nvo_tooltips;
using buttons::uo_button_xp;

// Both points are in the button's own coordinates; y = -3 lies just above its top edge.
constexpr QPoint inside(10, 10);
constexpr QPoint outside(10, -3);

/// A field and a button.
class w_button_test final : public ShopWindow {
public:
    w_button_test() : ShopWindow({.title = "buttons", .bounds = {0, 0, 2900, 420}}) {}

    uo_button_xp& add(const QString& text, const QString& picname, int x, int y) {
        // The cast is unchecked: it holds only as long as place_button creates a uo_button_xp.
        return static_cast<uo_button_xp&>(place_button("button", text, picname, {x, y, 439}, 20));
    }

    // Member initialisers run in the order of declaration and after the ShopWindow base, so place
    // can already use the window, and the field exists before the button.
    SingleLineEdit& field = place<SingleLineEdit>("field", {32, 40, 439, 96}, 10);
    // The letter after & makes Alt+Q the access key that the tests below press.
    uo_button_xp& button = add("确定(&Q)", R"(.\sysbmp\queren.ico)", 503, 40);
};

// Counts the paint events of one widget. As an event filter it sees them before the widget does,
// and Qt drops the filter by itself when the counter is destroyed.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        // Returning false hands the event on; true would swallow it and the widget would no longer
        // paint.
        return false;
    }

    int paints = 0;
};

class Button : public ShopTest {
protected:
    // Registers the class once for the suite, before the first constructor opens the window by
    // this name.
    static void SetUpTestSuite() { Registry::instance().add_class<w_button_test>("w_button_test"); }

    // Gives each test an open window, a counter on its button and a pointer that rests outside.
    // Without the final move the button could start out hot, depending on where the pointer was.
    Button() {
        start();
        host = open_window<w_button_test>("w_button_test");
        button().on_clicked = [this] { ++clicks; };
        settle();
        act("out");
    }

    uo_button_xp& button() { return host->button; }

    /// Another button, constructed after `prepare` has set it up.
    uo_button_xp& add(const std::function<void(uo_button_xp&)>& prepare) {
        // Added buttons stand in a row of their own at y 180, with x at 32, 503, 974 and so on.
        // What prepare sets, such as the tip type or the default flag, has to be in place before
        // on_constructor runs.
        uo_button_xp& added = host->add("查找(&C)", "./sysbmp/cx.ico", 32 + 471 * added_++, 180);
        prepare(added);
        added.on_constructor();
        return added;
    }

    void mouse(QTest::MouseAction action, QPoint point, Qt::MouseButton which = Qt::LeftButton) {
        // The event goes to the native window and not to the button, so Qt itself decides who
        // receives it, as with a real mouse. mapToParent gives window coordinates only because the
        // button is a direct child of the window.
        QTest::mouseEvent(action, host->windowHandle(), action == QTest::MouseMove ? Qt::NoButton : which, {},
                          button().mapToParent(point));
        settle();
    }

    void key(QEvent::Type type, Qt::Key key, bool repeated, Qt::KeyboardModifiers modifiers = {}) {
        QTest::simulateEvent(host->windowHandle(), type == QEvent::KeyPress, key, modifiers, {}, repeated);
        // Handles what the event has caused before the test looks at the button.
        settle();
    }

    /// Does what the words say: "+" presses, "-" releases, "*" repeats.
    void act(const QString& words) {
        // A word with a key that is not in this table makes at() throw, so a misspelt action
        // cannot pass unnoticed.
        const std::map<QString, Qt::Key> keys{
            {"space", Qt::Key_Space}, {"enter", Qt::Key_Return}, {"a", Qt::Key_A}, {"tab", Qt::Key_Tab}};
        for (const QString& word : words.split(' ')) {
            if (word == "in" || word == "out") {
                // The place is remembered, so a later press or release happens where the pointer
                // was last moved.
                pointer_ = word == "in" ? inside : outside;
                mouse(QTest::MouseMove, pointer_);
            } else if (word.endsWith("left") || word.endsWith("right")) {
                mouse(word[0] == '+' ? QTest::MousePress : QTest::MouseRelease, pointer_,
                      word.endsWith("left") ? Qt::LeftButton : Qt::RightButton);
            } else if (word == "unfocus") {
                host->field.set_focus();
            } else {
                // A repeat passes both lines and sends a release and then a press, each marked as
                // repeated. "+" sends only the press and "-" only the release.
                if (word[0] != '+') key(QEvent::KeyRelease, keys.at(word.mid(1)), word[0] == '*');
                if (word[0] != '-') key(QEvent::KeyPress, keys.at(word.mid(1)), word[0] == '*');
            }
        }
    }

    QString state() {
        // Pushed hides hot in this text: a pushed button under the pointer reads "pushed", as the
        // look does.
        const buttons::ButtonFace face = button().face();
        return QString(face.pushed ? "pushed" : face.hot ? "hot" : "normal") + ' ' + QString::number(clicks);
    }

    static bool tip_comes(const nvo_tooltips& tips) {
        // A tip may come only after a delay, so this runs the event loop until it shows, for at
        // most 5 seconds.
        return QTest::qWaitFor([&] { return tips.tipvisible(); }, 5000);
    }

    w_button_test* host = nullptr;
    int clicks = 0;

private:
    QPoint pointer_;
    int added_ = 0;
};

TEST_F(Button, FollowsTheMouseAndTheKeys) {
    // What the operator does, then the look and the number of clicks.
    const std::pair<const char*, const char*> cases[] = {
        {"in", "hot 0"},
        {"in out", "normal 0"},
        {"in +left", "pushed 0"},
        {"in +left -left", "normal 1"},
        {"in +right -right", "hot 0"},
        {"in +left out in", "hot 0"},
        {"in +left out in -left", "normal 0"},
        {"in +left unfocus", "hot 0"},
        {"in +left unfocus -left", "normal 0"},
        {"in +left +a -a -left", "normal 1"},
        {"in +a -a", "normal 0"},
        {"+space *space *space", "pushed 0"},
        {"+space *space *space -space", "normal 1"},
        {"+enter *enter *enter -enter", "normal 1"},
        {"+space +a -a *space -space", "normal 1"},
        {"+enter +tab -enter -tab", "normal 1"},
        {"+space unfocus -space", "normal 0"},
        {"*space -space -enter", "normal 0"},  // pressed elsewhere, in a box say
    };
    for (const auto& [actions, expected] : cases) {
        clicks = 0;
        button().set_focus();
        act(actions);
        EXPECT_EQ(state(), expected) << actions;
        // Several cases end with a key or a mouse button still down. Taking the focus away, moving
        // out and releasing clears that, and a click caused here would be wiped by the reset at
        // the top of the loop.
        act("unfocus out -left");
    }
}

TEST_F(Button, ADoubleClickIsOneClickAndADisabledButtonTakesNone) {
    double_click(button(), inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button().has_focus());

    button().setEnabled(false);
    act("in +left -left");
    // The access key is tried as well as the mouse. The count stays at the 1 of the double click,
    // and the look is normal although the pointer is over the button.
    press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(state(), "normal 1");
}

TEST_F(Button, TheEdgeCountsAsInsideWhilePushed) {
    act("in +left");
    // The last pixel is at width - 1 and height - 1, so this point is already one past the corner
    // and still counts as inside. One more to the right does not.
    mouse(QTest::MouseMove, {button().width(), button().height()});
    EXPECT_EQ(state(), "pushed 0");
    mouse(QTest::MouseMove, {button().width() + 1, button().height()});
    EXPECT_EQ(state(), "normal 0");
    act("-left");
}

TEST_F(Button, MovingOverAHotButtonRepaintsNothing) {
    PaintCounter counter(button());
    act("in");
    // Shows that the counter works, because entering must repaint, and sets it back to 0 in the
    // same step for the moves that follow.
    ASSERT_GT(std::exchange(counter.paints, 0), 0);
    for (int x = 11; x < 20; ++x) mouse(QTest::MouseMove, {x, 10});
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(Button, ItsAccessKeyFinishesTheFieldFirstAndClicksOnceWhenHeld) {
    // -1 stands for "not modified yet". A 0 afterwards shows both that the field reported its
    // change and that it did so before the click was counted.
    int clicks_before_modified = -1;
    host->field.on_modified = [&] { clicks_before_modified = clicks; };
    type_text("3");
    key(QEvent::KeyPress, Qt::Key_Q, false, Qt::AltModifier);
    // The second press is marked as a repeat, as from a held key, and must not click again.
    key(QEvent::KeyPress, Qt::Key_Q, true, Qt::AltModifier);
    key(QEvent::KeyRelease, Qt::Key_Q, false, Qt::AltModifier);
    EXPECT_EQ(clicks_before_modified, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button, AHeldKeyActsOnceAlsoWhenItsRepeatsComeUnmarked) {
    quint64 time = 0;
    const auto hold = [&](Qt::Key held, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        // Sets the first press of a new key apart in time from the last release of the key before
        // it.
        ++time;
        for (int stroke = 0; stroke < 3; ++stroke) {
            for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent unmarked(type, held, modifiers, /*nativeScanCode=*/65, 0, 0, text);
                // The release moves the time on and the next press takes the same time: press 1,
                // release 2, press 2, release 3, press 3, release 4. With no repeat mark on the
                // events, this shared time is what tells a held key from three separate strokes.
                unmarked.setTimestamp(type == QEvent::KeyPress ? time : ++time);
                QCoreApplication::sendEvent(host->windowHandle(), &unmarked);
                settle();
            }
        }
    };
    hold(Qt::Key_0, "0");
    // The field takes each repeat, so the three strokes of a held 0 type three characters.
    EXPECT_EQ(host->field.text(), "000");
    hold(Qt::Key_Q, "q", Qt::AltModifier);
    hold(Qt::Key_Space, " ");
    hold(Qt::Key_Return, "\r");
    // One click each for Alt+Q, space and Enter. The last two reach the button only because the
    // access key has moved the focus there.
    EXPECT_EQ(clicks, 3);
}

TEST_F(Button, APressThatABoxInterruptedLeavesNothingPushed) {
    // Pressing the button takes the focus from the changed field, so this handler runs in the
    // middle of the press. It lets the mouse go away from the button and then opens a box.
    host->field.on_modified = [&] {
        QTest::mouseRelease(host->windowHandle(), Qt::LeftButton, {}, {1, 1});
        message_box("提示", "份数不对");
    };
    type_text("x");
    expect_box("提示", "份数不对");
    act("in +left");
    EXPECT_FALSE(button().face().pushed);
    // Releases an Enter that the button never saw go down, as after closing a box with that key.
    act("-enter");
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button, EnterClicksOnceWhereTheWindowTakesItToo) {
    host->close_window();
    // With the test window closed, the keys go to the login window. The wrong password leaves the
    // focus on cb_1, which the next line makes sure of.
    type_text("sys\nwrong\t");
    ASSERT_TRUE(control<Control>(window("w_zc"), "cb_1").has_focus());
    // Only one box is expected, so Enter must not log in twice, once through the button and once
    // through the window.
    expect_box("登录失败!", "用户登录口令错误!");
    press(Qt::Key_Return);
}

TEST_F(Button, ShowsTheFocusOnlyWhenAskedAndAnEnabledDefaultButtonTakesIt) {
    EXPECT_FALSE(button().face().shows_focus);
    press(Qt::Key_Tab);
    EXPECT_TRUE(button().face().shows_focus);
    // The button still has the focus; the switch alone hides the rectangle.
    button().havefocusrect = false;
    EXPECT_FALSE(button().face().shows_focus);

    // The disabled button is added first, so the focus cannot already have gone to an added
    // default button when it is checked.
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        uo_button_xp& preferred = add([&](uo_button_xp& added) {
            added.setDefault(true);
            added.setEnabled(enabled);
        });
        EXPECT_EQ(preferred.has_focus(), enabled);
    }
}

TEST_F(Button, AScreenReaderSeesAButtonWithItsCaptionAndCanPressIt) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(&button());
    EXPECT_EQ(seen->role(), QAccessible::Button);
    // Only the start is compared, because the caption goes on with its access key.
    EXPECT_TRUE(seen->text(QAccessible::Name).startsWith("确定"));
    seen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action may click only after it has returned, so the event loop runs until the click has
    // been counted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }));
}

TEST_F(Button, LoadsItsPictureAgainWhenResizedAndDoesWithoutOneThatCannotBeRead) {
    // Green with a single red pixel at 8, 8. The checks at the end use the two colours to see
    // where the picture lies and which part of it is transparent.
    QImage drawn(16, 16, QImage::Format_RGB32);
    drawn.fill(Qt::green);
    drawn.setPixelColor(8, 8, Qt::red);
    ASSERT_TRUE(drawn.save("OWN.ICO", "ico") && drawn.save("own.png") && drawn.save("go!.bmp"));
    // Each file holds something other than what its name says.
    ASSERT_TRUE(QDir().mkpath("x.icons") && drawn.save("x.icons/own.bmp", "bmp"));
    ASSERT_TRUE(drawn.save("png.ico", "png") && drawn.save("png.bmp", "png"));
    QFile damaged("damaged.ico");
    // flush() puts the bytes on the disk while the file object stays open, so the button finds a
    // file that has content but no picture.
    ASSERT_TRUE(damaged.open(QFile::WriteOnly) && damaged.write("no picture") > 0 && damaged.flush());

    // "Exit!" gives a picture without a file in the folder, while the unknown name of the same
    // form gives none. A readable picture is still refused when its kind does not fit its name,
    // and so is a bitmap below a folder whose name contains .ico.
    const std::pair<const char*, bool> cases[] = {
        {"", false},        {"Exit!", true},     {"Unknown!", false},    {"OWN.ICO", true},
        {"own.png", false}, {"gone.ico", false}, {"damaged.ico", false}, {"x.icons/own.bmp", false},
        {"png.ico", false}, {"png.bmp", false},  {"go!.bmp", true},
    };
    for (const auto& [name, found] : cases) {
        button().picname = name;
        // The button grows by one pixel for each name, since it is the change of size that loads
        // the picture again.
        button().resize(button().size() + QSize(1, 0));
        EXPECT_EQ(!button().face().picture.isNull(), found) << name;
    }

    const QImage shown = host->grab(button().geometry()).toImage();
    // The grabbed image is in real pixels, so the point is multiplied by the screen's ratio.
    const auto at = [&](int x, int y) { return shown.pixelColor(QPoint(x, y) * shown.devicePixelRatio()); };
    // The picture's corner is at 6, 5, so its red pixel shows at 14, 13. The bitmap from the last
    // case is still on the button.
    EXPECT_EQ(at(6 + 8, 5 + 8), QColor(Qt::red));
    EXPECT_EQ(at(6 + 4, 5 + 4), QColor(245, 245, 241)) << "the bitmap's background shows the face";
    EXPECT_EQ(at(0, 0), colours::button_face) << "the corners show the window";
}

TEST_F(Button, ShowsItsTagAsTheKindOfTipThatItWasAskedFor) {
    EXPECT_EQ(add([](uo_button_xp& added) { added.tooltiptype = 0; }).tooltip.hwndtt, nullptr);

    for (const auto& [type, shape] : {std::pair(1, TipShape::plain), std::pair(2, TipShape::balloon)}) {
        SCOPED_TRACE(type);
        uo_button_xp& tipped = add([type = type](uo_button_xp& added) {
            added.tooltiptype = type;
            added.tag = "按卡号或姓名查找";
        });
        // Moves straight to the added button; mouse() would count the point from the window's
        // first button.
        QTest::mouseMove(host->windowHandle(), tipped.geometry().center());
        ASSERT_TRUE(tip_comes(tipped.tooltip));
        EXPECT_EQ(tipped.tooltip.hwndtt->card().text, tipped.tag);
        EXPECT_EQ(tipped.tooltip.hwndtt->card().shape, shape);
        save_to_gallery(*tipped.tooltip.hwndtt, QString("tip_%1").arg(type));
        act("out");
        EXPECT_FALSE(tipped.tooltip.tipvisible());
    }
}

TEST_F(Button, ATooltipObjectNumbersItsToolsAndShapesItsTip) {
    const auto tips = create_object<nvo_tooltips>("nvo_tooltips");
    // No tool has been added yet, so neither call may bring up a tip or fail.
    tips->relaymsg(button(), inside);
    tips->hidetip();
    EXPECT_FALSE(tips->tipvisible());

    tips->tipstyle = nvo_tooltips::style_balloontip;
    EXPECT_EQ(tips->addtool(button(), "", ttf_track), 1);
    EXPECT_EQ(tips->addtool(button(), "确定", 0), 2);
    // Setting the next number back to 2 makes it collide with the second tool. The call returns -1
    // and adds nothing, yet the number moves on to 3, so a later call can succeed.
    tips->toolid = 2;
    EXPECT_EQ(tips->addtool(button(), "taken", 0), -1);
    EXPECT_EQ(tips->toolid, 3);

    tips->relaymsg(button(), inside);
    ASSERT_TRUE(tip_comes(*tips));
    tips->hidetip();
    tips->settrack(button(), 1, true);
    EXPECT_FALSE(tips->tipvisible());

    tips->settiptext(button(), 1, "这张卡的余额不足，请先给它充值，再收取本次的费用。");
    // The size on one line is kept for comparison: with a maximum width the same text must become
    // taller, and a title then adds to the height again.
    const QSize line = tips->hwndtt->size();
    tips->setmaxwidth(640);
    const QSize wrapped = tips->hwndtt->size();
    EXPECT_LE(wrapped.width(), 140 + 20);
    EXPECT_GT(wrapped.height(), line.height());
    tips->settiptitle(tti_warning, "提示");
    EXPECT_GT(tips->hwndtt->height(), wrapped.height());
    tips->settipbkcolor(QColor(255, 240, 200));
    EXPECT_EQ(tips->hwndtt->grab().toImage().pixelColor(5, 40), QColor(255, 240, 200));
    save_to_gallery(*tips->hwndtt, "tip_titled");

    EXPECT_EQ(tips->removetool(button(), 1), 1);
    EXPECT_FALSE(tips->tipvisible());
}

TEST_F(Button, OneIsHotWhileAnotherIsPushedAmongTheOtherLooks) {
    add([](uo_button_xp&) {});
    add([](uo_button_xp& added) { added.setDefault(true); });
    add([](uo_button_xp& added) { added.setEnabled(false); });
    add([](uo_button_xp& added) { added.picname.clear(); });
    add([](uo_button_xp& added) { added.setText(""); });
    // The last button takes the focus, so the space bar pushes that one while the pointer is over
    // the first. state() reports the first alone: hot and not clicked.
    add([](uo_button_xp&) {}).set_focus();
    act("in +space");
    save_to_gallery(*host, "uo_button_xp");
    EXPECT_EQ(state(), "hot 0");
}

}  // namespace
}  // namespace perivane::test
