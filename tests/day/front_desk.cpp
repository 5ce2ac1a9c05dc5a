/*
 * Works the installed program from outside, with keystrokes and window titles as its means. A
 * piece of work typically opens its sheet or dialog through press_toolbar, fills the fields in tab
 * order and confirms, and acknowledge then closes the notice and waits for the frame, from which
 * the next piece starts. set_up_shop has to come first, because it composes the frame title that
 * wait_for_frame looks for.
 */
#include "day/front_desk.h"

#include "harness/spreadsheets.h"
#include "harness/tools.h"

namespace perivane::test {
namespace {

// The toolbar's keyboard stops from left to right: the functions, then the commands of the sheet in front.
const QStringList functions{"发卡", "充值", "VIP收费", "普通收费", "工作统计", "经营统计"};
// The order counts, as press_toolbar turns a position into key presses: 存储 comes third after six
// functions, so it takes 8 steps to the right.
const QStringList table_commands{"添加", "删除", "存储"};
const QStringList list_commands{"Excel", "打印"};

// For fields that are passed over. It equals a member left out of a Card or Charge, so both keep
// the form's proposal.
const QString as_proposed;

}  // namespace

void FrontDesk::set_up_shop(const QString& name, const QString& city, const QString& password) {
    Terminal setup = start_setup();
    setup.answer("店铺名称", name);
    setup.answer("所在地市", city);
    setup.answer("口令", password);
    setup.answer("再输入一次", password);
    EXPECT_EQ(setup.wait_for_exit_code(), 0);
    frame_title_ = "Perivane ---- " + name + " · " + city;
}

void FrontDesk::log_in(const QString& account, const QString& password) {
    start_program();
    // The log-in window is recognised by having no title.
    wait_for(untitled);
    enter({account, password});
}

void FrontDesk::acknowledge() {
    wait_for("提示");
    press({"Return"});
    wait_for_frame();
}

int FrontDesk::quit() {
    press({"alt+F4"});
    return program().wait_for_exit_code();
}

void FrontDesk::add_staff(const std::vector<std::pair<QString, QString>>& staff) {
    for (const auto& [name, post] : staff) {
        press_toolbar("添加", table_commands);
        enter({name});
        // Typed without Enter: the post is still being edited when the next toolbar command takes
        // the keyboard away.
        type(post);
    }
    press_toolbar("存储", table_commands);
    acknowledge();
}

void FrontDesk::issue(const Card& card) {
    press_toolbar("发卡");
    // One entry for each field in the form's tab order; a field left out of these lists would
    // shift everything after it.
    enter({card.number, card.type});
    enter({card.holder, card.birthday, /*phone*/ as_proposed, /*identity number*/ as_proposed});
    enter({card.money, card.uses, /*date*/ as_proposed});
    enter({card.issuer, card.commission, card.settlement});
    // The last field has passed the keyboard on to the button, which this presses.
    press({"Return"});
    acknowledge();
}

void FrontDesk::top_up(const QString& number, const QStringList& amounts) {
    press_toolbar("充值");
    look_up(number);
    // Without this wait the amounts could be typed into the window that asks for the card number.
    wait_for("卡片充值");
    enter(amounts + QStringList{/*date*/ as_proposed});
    press({"Return"});
    acknowledge();
}

void FrontDesk::charge_card(const QString& number, const Charge& charge) {
    press_toolbar("VIP收费");
    look_up(number);
    wait_for("VIP卡收费");
    fill_in(charge);
}

void FrontDesk::charge_walk_in(const Charge& charge) {
    press_toolbar("普通收费");
    fill_in(charge);
}

void FrontDesk::show_work_of_first() {
    press_toolbar("工作统计");
    press({"space"});
    wait_for_keys_taken_in();
}

void FrontDesk::show_takings() {
    press_toolbar("经营统计");
    press({"alt+c"});
    wait_for_keys_taken_in();
}

QStringList FrontDesk::exported_as(const QString& name) {
    press_toolbar("Excel", list_commands);
    wait_for("导出到电子表格");
    enter({name});
    // The notice comes after the export, so the file is read once the program has reported on it.
    acknowledge();
    return spreadsheet_rows(at_home(name + ".xlsx"));
}

QStringList FrontDesk::printed_as(const QString& name) {
    press_toolbar("打印", list_commands);
    wait_for("打印");
    press({"alt+p"});
    wait_for("输出为 PDF 文件");
    enter({name});
    const QString file = at_home(name + ".pdf");
    // The file is awaited first, then the return of the print window, which has to be closed
    // before the frame gets the keyboard back. The pages are read last.
    wait_until(file, [&] { return QFile::exists(file); });
    wait_for("打印");
    press({"alt+e"});
    wait_for_frame();
    return pdf_pages(file);
}

void FrontDesk::press_toolbar(const QString& button, const QStringList& commands) {
    // 充值 has index 1 and gives F6, Right, Return. The label must be in one of the two lists, and
    // `commands` must match the sheet in front.
    const QStringList steps((functions + commands).indexOf(button), "Right");
    press(QStringList{"F6"} + steps + QStringList{"Return"});
    wait_for_keys_taken_in();  // what the button opens, a sheet in the frame or a dialog, is there
}

/// The first Enter finds the card, the second goes on to what the sheet was opened for.
void FrontDesk::look_up(const QString& number) {
    enter({number});
    press({"Return"});
}

void FrontDesk::fill_in(const Charge& charge) {
    // The service stays as proposed. The amount is money or, for a count card, uses; left out, it
    // is proposed too.
    enter({/*service*/ as_proposed, charge.amount});
    enter({charge.hairdresser, charge.hairdressers_share, charge.assistant, charge.assistants_share});
    enter({charge.settlement, /*date*/ as_proposed});
    press({"Return"});
    acknowledge();
}

}  // namespace perivane::test
