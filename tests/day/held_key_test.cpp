// A key held down on the card issue sheet, with the keyboard's own repeats, through each input method.

#include <xcb/xcb.h>

#include <QRegularExpression>
#include <map>
#include <thread>

#include "day/front_desk.h"

namespace perivane::test {
namespace {

/// How the operator types: without an input method, or through one.
enum class Typing { alone, fcitx5_english, ibus };

const std::map<Typing, std::string> typing_names{
    {Typing::alone, "WithoutInputMethod"}, {Typing::fcitx5_english, "Fcitx5English"}, {Typing::ibus, "IBus"}};

/// Long enough for the X server's first repeat (after 660 ms) and a dozen more (25 a second).
constexpr std::chrono::milliseconds enter_holding(1500);
/// Some repeats, and far fewer than the identity number's 30 characters even where the machine is slow to let go.
constexpr std::chrono::milliseconds digit_holding(1000);

class HeldKey : public FrontDesk, public testing::WithParamInterface<Typing> {
protected:
    /// What the test types the rest with; false where the machine does not have it.
    bool start_typing() {
        if (GetParam() == Typing::alone) return true;
        if (GetParam() == Typing::ibus) return use_input_method(InputMethod::ibus);
        return use_input_method(InputMethod::fcitx5);
    }

    /// Holds a key down as a person does, so that the X server repeats it.
    void hold(const QString& key, std::chrono::milliseconds holding = enter_holding) {
        set_keyboard_repeats(true);
        run({"xdotool", "keydown", key});
        std::this_thread::sleep_for(holding);
        run({"xdotool", "keyup", key});
        set_keyboard_repeats(false);
    }

private:
    /// What a tool prints, run on the program's desktop and bus.
    QString run(const QStringList& command) {
        QProcess tool;
        tool.setProcessEnvironment(program().processEnvironment());
        tool.start(command.first(), command.mid(1));
        if (!tool.waitForFinished(-1)) throw std::runtime_error(command.first().toStdString() + " has not run");
        return QString(tool.readAllStandardOutput()).trimmed();
    }

    /// The desktop of the tests leaves a key unrepeated, since a busy machine may hold one for any time.
    void set_keyboard_repeats(bool on) {
        const QByteArray display = program().processEnvironment().value("DISPLAY").toLocal8Bit();
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(display.constData(), nullptr),
                                                                             xcb_disconnect);
        const uint32_t mode = on ? XCB_AUTO_REPEAT_MODE_ON : XCB_AUTO_REPEAT_MODE_OFF;
        if (xcb_connection_has_error(x.get()) ||
            xcb_request_check(x.get(), xcb_change_keyboard_control_checked(x.get(), XCB_KB_AUTO_REPEAT_MODE, &mode)))
            throw std::runtime_error("the keyboard's repeats cannot be switched");
    }
};

// A held digit fills the identity number, as a keyboard does; a held Enter moves on by one field, never through the
// form.
TEST_P(HeldKey, EnterMovesOneFieldAndADigitRepeats) {
    if (!start_typing()) GTEST_SKIP() << "This machine has no " << typing_names.at(GetParam()) << ".";
    set_up_shop("青丝坊", "杭州", "Tr0ub4dor");
    log_in("sys", "Tr0ub4dor");
    acknowledge();  // that there is no staff yet

    press({"F6", "Return"});  // 发卡
    type("3001");
    hold("Return");  // on to the card type
    enter({"打折卡"});
    type("林雅芬");
    hold("Return");  // on to the birthday
    press({"Return", "Return"});
    hold("1", digit_holding);
    // The identity number, the money, the uses, the date, the issuer, the share and its settlement.
    enter({"", "500", "", "", "", "", ""});
    press({"Return"});  // the button
    acknowledge();

    const QStringList cards = rows("SELECT kh, kplx, xm, sfzh, je FROM card");
    ASSERT_EQ(cards.size(), 1);
    EXPECT_TRUE(QRegularExpression("^3001\\|打折卡\\|林雅芬\\|1{2,30}\\|500$").match(cards[0]).hasMatch())
        << cards[0].toStdString();
    ASSERT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(InputMethods, HeldKey, testing::Values(Typing::alone, Typing::fcitx5_english, Typing::ibus),
                         [](const auto& typing) { return typing_names.at(typing.param); });

}  // namespace
}  // namespace perivane::test
