// The queries and statistics, from the find button to the painted list. Each is compared with the plainest SELECT that
// gives the same rows or figures, run on the bare connection.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include "action.h"
#include "contracts/codes.h"
#include "contracts/shop_folder.h"
#include "harness/search_sheets.h"
#include "meters.h"

namespace perivane::bench {
namespace {

/// The period of a search, and its bounds as the plain statements compare the stored texts with them.
struct Span {
    const char* name;
    const char* from;
    const char* to;
    std::optional<double> growth;
    const char* first = nullptr;
    const char* last = nullptr;

    /// " WHERE `column` BETWEEN ...", or nothing for all time; `also` is a further condition.
    QString where(const QString& column, const QString& also = {}) const {
        QStringList tests;
        if (first) tests << QString("%1 BETWEEN '%2' AND '%3'").arg(column, first, last);
        if (!also.isEmpty()) tests << also;
        return tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");
    }
};

/// What an operator takes for an answer to a click.
constexpr double first_page_ms = 100;

constexpr std::array spans{
    Span{"a month", "20240201", "20240229", little_growth, "2024-02-01 00:00:00", "2024-02-29 23:59:59"},
    Span{"all time", "", ""},
};

QString quoted(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}

QString cards_floor(Window& /*sheet*/, const Span& span) {
    return "SELECT kh, xm, sr, lxdh, sfzh, je, cs, kplx, jkrq, jkr, tcje, sfytc FROM card" + span.where("jkrq") +
           " ORDER BY kh";
}

QString takings_floor(Window& /*sheet*/, const Span& span) {
    return "SELECT czrq, je, '卡号:' || kh || ' |   ' || bz FROM sfczjl" + span.where("czrq") +
           " UNION ALL SELECT sfrq, je, '服务项目:' || fwxm || ' |   美发师:' || mfsmz || ' |   美发助理:' || mfzlmz "
           "FROM sfptsf" +
           span.where("sfrq") + " ORDER BY 1";
}

/// The rows of the person whom the sheet counts: its first.
QString staff_floor(Window& sheet, const Span& span) {
    const Grid& staff = test::control<Grid>(sheet, "dw_2");
    const QString name = quoted(staff.item(1, "rrxm").text());
    const bool cuts = staff.item(1, "gzzl").text() == codes::hairdresser;
    const QString commission = cuts ? "mfstc" : "mfzltc";
    const QString partner = cuts ? "'美发助理:' || mfzlmz" : "'美发师:' || mfsmz";
    const QString settled = QString("sfytc IN ('%1', '%2')").arg(codes::settled_at_month_end, codes::settled_at_once);
    const auto split = [](const QString& amount) {
        return QString("CASE sfytc WHEN '%1' THEN %3 END, CASE sfytc WHEN '%2' THEN %3 END")
            .arg(codes::settled_at_month_end, codes::settled_at_once, amount);
    };
    const QString person = (cuts ? "mfsmz = " : "mfzlmz = ") + name + " AND " + settled;
    return "SELECT sfrq, je, " + split(commission) + ", fwxm, '卡号:' || kh || ' |   ' || " + partner + " FROM sfsfgl" +
           span.where("sfrq", person) + " UNION ALL SELECT sfrq, je, " + split(commission) + ", fwxm, " + partner +
           " FROM sfptsf" + span.where("sfrq", person) + " UNION ALL SELECT jkrq, je, " + split("tcje") +
           ", '发卡', '卡号:' || kh FROM card" + span.where("jkrq", "jkr = " + name + " AND " + settled);
}

QString business_floor(Window& /*sheet*/, const Span& span) {
    const auto commissions = [](const QString& amount) {
        return QString("sum(CASE sfytc WHEN '%1' THEN %3 END), sum(CASE sfytc WHEN '%2' THEN %3 END)")
            .arg(codes::settled_at_once, codes::settled_at_month_end, amount);
    };
    const QString both = "coalesce(mfstc, 0) + coalesce(mfzltc, 0)";
    return "SELECT sum(je) FROM sfczjl" + span.where("czrq") + "; SELECT sum(je), " + commissions(both) +
           " FROM sfptsf" + span.where("sfrq") + "; SELECT " + commissions(both) + " FROM sfsfgl" + span.where("sfrq") +
           "; SELECT " + commissions("tcje") + " FROM card" + span.where("jkrq");
}

struct Query {
    const char* name;
    const char* menu_item;
    const char* from_field;
    const char* to_field;
    /// The plain statements, separated by ";".
    QString (*floor)(Window& sheet, const Span& span);
};

constexpr std::array queries{
    Query{"cards", "m_cardinfo", "em_4", "em_3", cards_floor},
    Query{"takings", "m_sfcx", "em_1", "em_2", takings_floor},
    Query{"staff statistics", "m_yggztj", "em_1", "em_2", staff_floor},
    Query{"business statistics", "m_tjcx_jytj", "em_1", "em_2", business_floor},
};

qint64 file_size() {
    return QFileInfo(shop_folder::database_file).size();
}

Sample search(Shop& shop, const Query& query, const Span& span) {
    Window& sheet = Shop::open_sheet(query.menu_item);
    test::enter(sheet, query.from_field, span.from);
    test::enter(sheet, query.to_field, span.to);
    const double time = milliseconds_of(press_find);
    require(list_of(sheet).row_count() > 0, "rows in the list");

    std::vector<std::string> floor;
    for (const QString& statement : query.floor(sheet, span).split("; ")) floor.push_back(statement.toStdString());
    return {time, shop.bare().run(floor)};
}

/// Notes when a list is first painted with rows in it.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(Grid& list) : list_(list) { list.viewport()->installEventFilter(this); }
    ~FirstPaint() override { list_.viewport()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(FirstPaint)

    /// Since `start`, until the end of that painting.
    std::optional<double> milliseconds() const { return painted_; }
    void start() { clock_.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted_ || !clock_.isValid() || list_.row_count() == 0) return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        painted_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        return true;
    }

private:
    Grid& list_;
    QElapsedTimer clock_;
    std::optional<double> painted_;
};

/// From the find button until the first page of all rows has been painted. The floor is a plain SELECT's first page.
Sample first_page(Shop& shop, const Query& query) {
    Window& sheet = Shop::open_sheet(query.menu_item);
    const Span& all_time = spans[1];
    test::enter(sheet, query.from_field, all_time.from);
    test::enter(sheet, query.to_field, all_time.to);
    Grid& list = list_of(sheet);
    FirstPaint paint(list);
    paint.start();
    press_find();
    if (!paint.milliseconds()) test::settle();  // the list was not painted while it was read
    require(paint.milliseconds().has_value() && list.row_count() > 0, "the list painted");

    return {*paint.milliseconds(), shop.bare().run(query.floor(sheet, all_time) + " LIMIT 40")};
}

/// The same list of all cards, in the sheet where they are kept up.
Sample all_cards_in_maintenance(Shop& shop) {
    Window& sheet = Shop::open_sheet("m_cardinfom");
    const double time = milliseconds_of(press_find);
    require(list_of(sheet).row_count() == shop.cards(), "all cards");
    return {time, shop.bare().run(cards_floor(sheet, spans[1]))};
}

/// How much the shop's file grows while every query runs once, for a month and for all time.
Sample file_growth(Shop& /*shop*/) {
    const qint64 before = file_size();
    for (const Query& query : queries) {
        Window& sheet = Shop::open_sheet(query.menu_item);
        for (const Span& span : spans) {
            test::enter(sheet, query.from_field, span.from);
            test::enter(sheet, query.to_field, span.to);
            press_find();
            require(list_of(sheet).row_count() > 0, "rows in the list");
        }
        sheet.close_window();
    }
    return {static_cast<double>(file_size() - before) / 1e6};
}

/// What the program holds once the list of all takings has been shown and its sheet closed, against what it held
/// before the sheet opened.
Sample memory_after_all_takings(Shop& /*shop*/) {
    const double before = resident_megabytes();
    Window& sheet = Shop::open_sheet("m_sfcx");
    test::enter(sheet, "em_1", "");
    press_find();
    require(list_of(sheet).row_count() > 0, "rows in the list");
    sheet.close_window();
    test::settle();
    return {resident_megabytes(), before};
}

}  // namespace

Actions query_actions() {
    // First, while no query has yet left anything in the file.
    Actions actions{{"file: growth by every query", {.allowance = 0}, file_growth, "MB"}};
    for (const Query& query : queries) {
        for (const Span& span : spans) {
            // A long list may take half as long again as its SELECT; a month's is a matter of a frame.
            const bool is_long = span.first == nullptr;
            actions.push_back(
                {QString("query: %1, %2").arg(query.name, span.name),
                 is_long ? Target{.factor = 1.5} : Target{.factor = 2, .allowance = frame_ms, .growth = span.growth},
                 [query, span](Shop& shop) { return search(shop, query, span); }});
        }
    }
    actions.push_back({"query: card maintenance, all cards", {.factor = 1.5}, all_cards_in_maintenance});
    // The lists that hold every row: their first page shows before the rest have been read.
    for (const Query& query : {queries[0], queries[1], queries[2]}) {
        actions.push_back({QString("first page: %1, all time").arg(query.name),
                           {.allowance = first_page_ms},
                           [query](Shop& shop) { return first_page(shop, query); }});
    }
    actions.push_back({"memory: after the all-time takings are closed",
                       {.factor = 1, .allowance = 30},
                       memory_after_all_takings,
                       "MB"});
    return actions;
}

}  // namespace perivane::bench
