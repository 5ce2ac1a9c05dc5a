#pragma once

#include "runtime/database/transaction.h"

namespace perivane::printing {

/// How one operator likes one definition printed. The texts are those that the print dialog's controls show.
struct PersonalSettings {
    QString paper;  ///< an entry of the paper list
    bool landscape = false;
    QString top_margin;
    QString left_margin;
    QString bottom_margin;
    QString preview_zoom;
    QString print_zoom;
    QString hidden_columns;  ///< " name.visible=false" for each
};

/// What `load_personal_settings` found, and whether it could read it.
struct LoadedSettings {
    SqlResult result;  ///< `no_row` when none are stored
    PersonalSettings settings;
};

LoadedSettings load_personal_settings(Transaction& sqlca, const QString& account, const QString& definition);

/// Replaces the stored settings. After a failure the earlier ones are still there.
SqlResult save_personal_settings(Transaction& sqlca, const QString& account, const QString& definition,
                                 const PersonalSettings& settings);

}  // namespace perivane::printing
