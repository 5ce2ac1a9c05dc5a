// What the start and the login are compared with: the least that a program on the same libraries has to do. It opens
// the shop's database and shows a window; on Enter it checks the password and shows an empty frame.

#include <sodium.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

/// Empty when the database cannot be read.
QByteArray stored_password() {
    const QByteArray key = qgetenv("BENCH_DATABASE_PASSWORD");
    sqlite3* database = nullptr;
    sqlite3_open_v2("db/calvessa.db", &database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(database, key.constData(), static_cast<int>(key.size()));

    QByteArray hash;
    const auto take = [](void* result, int /*count*/, char** values, char** /*names*/) {
        *static_cast<QByteArray*>(result) = values[0];
        return 0;
    };
    sqlite3_exec(database,
                 "PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096;"
                 "SELECT pass FROM xt_zymd WHERE zybh = 'sys'",
                 take, &hash, nullptr);
    sqlite3_close(database);
    return hash;
}

QLineEdit* add_field(QFormLayout& form, const QString& name, const QString& label) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    form.addRow(label, field);
    return field;
}

void show_frame() {
    auto* frame = new QMainWindow;
    frame->menuBar()->addMenu("收费");
    frame->addToolBar("")->addAction("收费");
    frame->setCentralWidget(new QMdiArea);
    frame->statusBar()->showMessage("就绪");
    frame->showMaximized();
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    const QByteArray hash = stored_password();

    QWidget login;
    QFormLayout form(&login);
    add_field(form, "sle_1", "编号");
    const QLineEdit* password = add_field(form, "sle_2", "口令");
    QObject::connect(password, &QLineEdit::returnPressed, [&] {
        const QByteArray typed = password->text().toUtf8();
        if (sodium_init() < 0 || crypto_pwhash_str_verify(hash.constData(), typed.constData(), typed.size()) != 0)
            return QApplication::exit(1);
        show_frame();
        login.hide();
    });
    login.show();
    return QApplication::exec();
}
