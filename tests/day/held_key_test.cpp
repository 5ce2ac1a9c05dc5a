// A key held down on the card issue sheet, with the keyboard's own repeats, through each input method.

#include <xcb/xcb.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <map>
#include <thread>

#include "day/front_desk.h"

namespace perivane::test {
namespace {

/// How the operator types: without an input method, or through one, in English or in pinyin.
enum class Typing { alone, fcitx5_english, fcitx5_pinyin, ibus };

const std::map<Typing, std::string> typing_names{{Typing::alone, "WithoutInputMethod"},
                                                 {Typing::fcitx5_english, "Fcitx5English"},
                                                 {Typing::fcitx5_pinyin, "Fcitx5Pinyin"},
                                                 {Typing::ibus, "IBus"}};

/// Fcitx 5 offers pinyin beside English, and starts in English.
constexpr auto fcitx5_profile =
    "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=pinyin\n\n"
    "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
    "[Groups/0/Items/1]\nName=pinyin\nLayout=\n\n"
    "[GroupOrder]\n0=Default\n";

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
        if (GetParam() == Typing::fcitx5_pinyin) {
            if (QStandardPaths::findExecutable("fcitx5").isEmpty() || !QFile::exists(fcitx5_pinyin_addon)) return false;
            QDir().mkpath(at_home(".config/fcitx5"));
            QFile profile(at_home(".config/fcitx5/profile"));
            if (!profile.open(QFile::WriteOnly) || profile.write(fcitx5_profile) < 0) return false;
        }
        return use_input_method(InputMethod::fcitx5);
    }

    /// Switches Fcitx 5 on (pinyin) or off (English) for the window that has the keyboard.
    void switch_fcitx5(bool on) {
        // Asked again until it holds, since Fcitx 5 may learn late which window has the keyboard.
        wait_until(on ? "pinyin" : "English", [&] {
            run(QStringList{"fcitx5-remote", on ? "-o" : "-c"});
            return run({"fcitx5-remote"}) == (on ? "2" : "1");
        });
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
    static constexpr auto fcitx5_pinyin_addon = "/usr/share/fcitx5/addon/pinyin.conf";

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
    if (GetParam() == Typing::fcitx5_pinyin) switch_fcitx5(true);
    type("3001");
    hold("Return");  // on to the card type
    if (GetParam() == Typing::fcitx5_pinyin) switch_fcitx5(false);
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

INSTANTIATE_TEST_SUITE_P(InputMethods, HeldKey,
                         testing::Values(Typing::alone, Typing::fcitx5_english, Typing::fcitx5_pinyin, Typing::ibus),
                         [](const auto& typing) { return typing_names.at(typing.param); });

}  // namespace
}  // namespace perivane::test
