// perivane-setup FOLDER [--name SHOP] [--city CITY]: makes a shop folder, asking on a terminal for what it was not
// given.

#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <iostream>

#include "contracts/codes.h"
#include "contracts/shop_folder.h"
#include "runtime/core/password.h"
#include "setup/new_shop.h"
#include "setup/terminal.h"

using namespace perivane;

namespace {

using setup::ask;
using setup::ask_hidden;
using setup::say;

// Reads the password twice without echo and returns it once both entries match. The way out
// without a password is the `SetupError` that `ask_hidden` throws when the input ends, which stops
// the whole set-up.
QString ask_initial_password() {
    while (true) {
        QString password = ask_hidden(QString("管理员 sys 的口令（1 至 %1 个字符）：").arg(codes::password_length));
        if (password.isEmpty() || password.size() > codes::password_length) {
            say(QString("口令须为 1 至 %1 个字符，请重新输入。").arg(codes::password_length));
            continue;
        }
        if (ask_hidden("请再输入一次：") == password) return password;
        say("两次输入的口令不一致。");
    }
}

void set_up(const QString& folder, const QCommandLineParser& options) {
    // A folder that already has a database gets no questions, since `create_shop` refuses it
    // anyway.
    const bool asks = isatty(STDIN_FILENO) != 0 && !setup::has_database(folder);
    const auto given_or_asked = [&](const QString& option, const QString& question) {
        // An option that is set wins even when its value is empty; with neither option nor
        // question the value is an empty string.
        return options.isSet(option) || !asks ? options.value(option) : ask(question).trimmed();
    };
    const bool asks_password = asks && !setup::has_settings(folder);
    const setup::NewShop shop{
        .name = given_or_asked("name", "店铺名称："),
        .city = given_or_asked("city", "所在地市："),
        .initial_password = asks_password ? ask_initial_password() : random_password(codes::password_length),
        .typed = asks_password};

    // Taken after the last question, so that Ctrl+C still ends the program at a prompt. From here
    // until the function returns a signal waits, because its default action would end the process
    // without running the scope guard in `create_shop` that undoes a half-made shop.
    const setup::SignalsHeldBack whole_or_nothing;
    setup::create_shop(folder, shop);

    say("店铺已建好：" + QDir(folder).absolutePath());
    say(asks_password ? "请用编号 sys 和刚才输入的口令登录。"
                      : "请用编号 sys 登录，口令是文件 " + QDir(folder).absoluteFilePath(shop_folder::settings_file) +
                            " 中的 initial_password；sys 改了口令，它就从文件中删去。");
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Makes a Perivane shop folder: the database and its settings file.");
    options.addHelpOption();
    options.addPositionalArgument("FOLDER", "The shop folder.");
    options.addOption({"name", "The shop's name.", "SHOP"});
    options.addOption({"city", "The shop's city.", "CITY"});
    options.process(application);
    // `showHelp` exits with status 2 and does not return, so `first()` below finds exactly one
    // folder.
    if (options.positionalArguments().size() != 1) options.showHelp(2);

    try {
        set_up(options.positionalArguments().first(), options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
