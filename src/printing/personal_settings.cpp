/*
 * Reads and writes the row of print settings that belongs to one account and one definition. The
 * column lists, the row indexes and the member order of `PersonalSettings` must agree, as values
 * are matched by position alone.
 */
#include "printing/personal_settings.h"

namespace perivane::printing {
namespace {

constexpr auto landscape_code = "横";
constexpr auto portrait_code = "纵";

}  // namespace

LoadedSettings load_personal_settings(Transaction& sqlca, const QString& account, const QString& definition) {
    const SelectedRow row = sqlca.select_row(
        "SELECT zzmc, fx, sbj, zbj, xbj, ylbl, dybl, novisiblecol FROM xt_dysz WHERE zybh = ? AND dwname = ?",
        {account, definition});
    // Any code other than `landscape_code` reads as portrait. Callers must check `result` before
    // they use the settings.
    return {row.result,
            {row[0].text(), row[1].text() == landscape_code, row[2].text(), row[3].text(), row[4].text(), row[5].text(),
             row[6].text(), row[7].text()}};
}

SqlResult save_personal_settings(Transaction& sqlca, const QString& account, const QString& definition,
                                 const PersonalSettings& settings) {
    // `OR REPLACE` replaces a row just where a unique key conflicts; otherwise it adds one.
    return sqlca.execute_and_commit(
        "INSERT OR REPLACE INTO xt_dysz (zybh, dwname, zzmc, fx, sbj, zbj, xbj, ylbl, dybl, novisiblecol)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {account, definition, settings.paper, settings.landscape ? landscape_code : portrait_code, settings.top_margin,
         settings.left_margin, settings.bottom_margin, settings.preview_zoom, settings.print_zoom,
         settings.hidden_columns});
}

}  // namespace perivane::printing
