// What the start and the login are compared with: the least that a program on the same libraries has to do. It opens
// the shop's database and shows a window; on Enter it checks the password and shows a frame with what the program shows
// after its login: a sheet with the fields and lists of a card, the box that tells of near birthdays, and their list.

#include <sodium.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

namespace {

sqlite3* database = nullptr;

void open_database() {
    const QByteArray key = qgetenv("BENCH_DATABASE_PASSWORD");
    sqlite3_open_v2("db/calvessa.db", &database, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(database, key.constData(), static_cast<int>(key.size()));
    // The program's page cache, so that neither gets warm pages that the other pays for.
    sqlite3_exec(database,
                 "PRAGMA cipher_compatibility = 3; PRAGMA cipher_page_size = 4096; PRAGMA cache_size = -16000;",
                 nullptr, nullptr, nullptr);
}

/// The rows of a query, as texts.
std::vector<QStringList> rows_of(const QString& select) {
    std::vector<QStringList> rows;
    const auto take = [](void* result, int count, char** values, char** /*names*/) {
        QStringList& row = static_cast<std::vector<QStringList>*>(result)->emplace_back();
        for (int column = 0; column < count; ++column) row << QString::fromUtf8(values[column]);
        return 0;
    };
    sqlite3_exec(database, select.toUtf8().constData(), take, &rows, nullptr);
    return rows;
}

/// Empty when the database cannot be read.
QByteArray stored_password() {
    const std::vector<QStringList> rows = rows_of("SELECT pass FROM xt_zymd WHERE zybh = 'sys'");
    return rows.empty() ? QByteArray() : rows.front().front().toUtf8();
}

QTableWidget* table_of(const std::vector<QStringList>& rows, int columns) {
    auto* table = new QTableWidget(static_cast<int>(rows.size()), columns);
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < columns; ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row].value(column)));
    }
    return table;
}

/// The form of a card over its deposits and charges, all empty.
QWidget* card_sheet() {
    auto* sheet = new QWidget;
    auto* form = new QFormLayout(sheet);
    for (const char* label : {"卡号", "姓名", "生日", "电话", "身份证号", "金额", "次数", "卡片类型", "发卡日期"})
        form->addRow(label, new QLineEdit);
    form->addRow(table_of({}, 5));
    form->addRow(table_of({}, 9));
    return sheet;
}

/// The cards whose birthdays fall within the days that the shop has set, from today on, compared as "mm-dd". Days
/// that run past the year's end go on in January; the day after the last is the end, so that a period that ends on 28
/// February of a common year takes in the 29th.
std::vector<QStringList> near_birthdays() {
    const std::vector<QStringList> setting = rows_of("SELECT csz FROM xtcs WHERE csbh = 1");
    const int days = setting.empty() ? 0 : setting.front().front().toInt();
    const QDate today = QDate::currentDate();
    const QDate end = today.addDays(days + 1);
    const QString select = "SELECT kh, xm, sr, lxdh, sfzh, je, cs, kplx, jkrq FROM card";
    const QString first = today.toString("MM-dd");
    const QString stop = end.toString("MM-dd");
    if (end.year() == today.year())
        return rows_of(select +
                       QString(" WHERE substr(sr, 6, 5) >= '%1' AND substr(sr, 6, 5) < '%2'").arg(first, stop));
    if (end.year() == today.year() + 1)
        return rows_of(select + QString(" WHERE substr(sr, 6, 5) >= '%1' OR substr(sr, 6, 5) < '%2'").arg(first, stop));
    return rows_of(select);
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
    auto* sheets = new QMdiArea;
    frame->setCentralWidget(sheets);
    frame->statusBar()->showMessage("就绪");
    frame->showMaximized();
    sheets->addSubWindow(card_sheet())->showMaximized();

    const std::vector<QStringList> birthdays = near_birthdays();
    if (birthdays.empty()) return;
    QMessageBox::information(frame, "提示", "近期有过生日的客户");
    sheets->addSubWindow(table_of(birthdays, 9))->showMaximized();
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    QApplication::setFont(QFont("WenQuanYi Micro Hei", 9));
    open_database();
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
