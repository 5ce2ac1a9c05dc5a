#pragma once

#include <QDate>
#include <memory>
#include <optional>

#include "contracts/toolbar_tuner.h"
#include "runtime/core/application.h"
#include "runtime/database/transaction.h"

namespace perivane {

// Known here by name only, so that what needs no more than the database and the operator includes no widget.
class Grid;
class StoreView;

/// The global objects and variables that every library shares. The application object owns them.
struct Globals {
    Transaction sqlca;  ///< the one database connection

    Ref<StoreView> g_datawindow;  ///< receives the toolbar's commands; only `activemenu` writes it
    Ref<Grid> g_dw;               ///< the main grid of the sheet in use: what is printed, and whose help page is shown

    QString g_username;                      ///< the operator's name
    QString g_zybh;                          ///< the operator's account number
    QString g_qxbh;                          ///< the operator's rights identifier
    const QString g_glyqxbh = "9999999999";  ///< the rights identifier of an administrator

    int oldwidth = 0;  ///< the size from which `f_xt_resize` scales next
    int oldheight = 0;
    int oldx = 0;  ///< nothing reads these two
    int oldy = 0;

    const QString gs_xtmc = "Perivane";  ///< the system's name
    const QString gs_dwxz = "店铺";      ///< the kind of business
    const QString g_xtbb = "0";          ///< the system's version number, which nothing reads
    QString gs_xjmc;                     ///< the shop's name
    QString g_szds;                      ///< the shop's city

    QDate g_today;                    ///< as `f_gettoday` last read it
    std::optional<int> g_i_srjg = 0;  ///< how many days ahead birthday reminders look

    std::unique_ptr<ToolbarTuner> guo_toolbarutil;  ///< tunes the frame's toolbar
};

/// The application object, as the other libraries see it.
class ShopApplication : public Application {
public:
    Globals globals;
};

inline Globals& globals() {
    return static_cast<ShopApplication&>(Application::current()).globals;
}
inline Transaction& sqlca() {
    return globals().sqlca;
}

}  // namespace perivane
