/*
 * Adds up cash and commission over a period and shows them as four lines. `search` has `add_up`
 * run one SELECT for each entry of `sources` and collects the sums in a `Figures`; `add_figure`
 * then writes a line for each result. A further table that takes money needs just another entry in
 * `sources`.
 */
#include "queries/business_statistics_sheet.h"

#include <array>

#include "contracts/codes.h"
#include "contracts/globals.h"
#include "contracts/names.h"

namespace perivane::queries {
namespace {

/// The sums that the statistics show, over all the tables that take money.
struct Figures {
    Decimal cash;
    Decimal commission_paid;
    Decimal commission_owed;
};

/// What each record of a table adds to the figures, in SQL.
struct Source {
    const char* table;
    const char* date;
    // The defaults let a table leave out what it does not have: it adds 0 to the cash, and a
    // settlement of NULL matches neither code.
    const char* cash = "0";
    const char* commission = "0";
    const char* settlement = "NULL";
};

// A haircut without an assistant still earns the hairdresser's commission.
constexpr auto both_commissions = "coalesce(mfstc, 0) + coalesce(mfzltc, 0)";

// A row of `sfptsf` with `je` 50, `mfstc` 10 and no `mfzltc`, settled at once, adds 50 to the cash
// and 10 to the commission paid. `sfsfgl` and `card` add commission but no cash, `sfczjl` cash but
// no commission.
constexpr std::array sources{
    Source{.table = "sfczjl", .date = "czrq", .cash = "je"},
    Source{.table = "sfptsf", .date = "sfrq", .cash = "je", .commission = both_commissions, .settlement = "sfytc"},
    Source{.table = "sfsfgl", .date = "sfrq", .commission = both_commissions, .settlement = "sfytc"},
    Source{.table = "card", .date = "jkrq", .commission = "tcje", .settlement = "sfytc"},
};

QString commission_sum(const Source& source, const char* settlement) {
    // A row settled in another way than `settlement` has no matching branch and yields NULL
    // instead of its commission.
    return QString("money_sum(CASE %1 WHEN '%2' THEN %3 END)").arg(source.settlement, settlement, source.commission);
}

/// Reads each table once, for all three figures.
SqlResult add_up(const Period& period, Figures& figures) {
    for (const Source& source : sources) {
        const QString select = QString("SELECT money_sum(%1), %2, %3 FROM %4")
                                   .arg(source.cash, commission_sum(source, codes::settled_at_once),
                                        commission_sum(source, codes::settled_at_month_end), source.table);
        const Conditions in_period = period.covering(source.date);
        const SelectedRow sums = sqlca().select_row(select + in_period.where(), in_period.values());
        // The first failure ends the reading, and `figures` then holds the sums of the tables
        // before it; `search` throws them away.
        if (!sums) return sums.result;
        figures.cash += sums[0].decimal();
        figures.commission_paid += sums[1].decimal();
        figures.commission_owed += sums[2].decimal();
    }
    return {};
}

}  // namespace

w_stravel_jyfx::w_stravel_jyfx()
    : ReportSheet({.title = "经营统计", .tag = "如何查看店铺所收现金", .bounds = {0, 0, 3611, 2740}}, names::d_cx_jyfx,
                  {27, 156, 3534, 2464}, "分析(&C)") {}

void w_stravel_jyfx::search() {
    Figures figures;
    // Leaving before `reset` keeps the previous result on show when a query fails.
    if (!succeeded(add_up(period(), figures))) return;

    dw_1.reset();
    add_figure("收取现金", figures.cash, "  收取的所有现金，包括发卡、充值和收费时收取的现金");
    add_figure("已提成现金", figures.commission_paid, "  已提成的所有现金，包括发卡、VIP收费和普通收费时提成的现金");
    add_figure("应提成现金", figures.commission_owed, "  应提成的所有现金，包括发卡、VIP收费和普通收费时应提成的现金");
    // Commission still owed is not taken off: 1000 in cash with 120 paid and 80 owed leaves 880.
    add_figure("结余现金", figures.cash - figures.commission_paid, "  结余现金=收取现金-已提成现金");
    st_96.setText("分析完成");
}

void w_stravel_jyfx::add_figure(const QString& subject, Decimal amount, const QString& explanation) {
    const int row = dw_1.insert_row();
    dw_1.set_item(row, "tjxm", subject);
    dw_1.set_item(row, "je", amount);
    dw_1.set_item(row, "bz", explanation);
}

}  // namespace perivane::queries
