#include "rights/definitions.h"

#include "runtime/data/layouts.h"

namespace perivane::rights {

Definition dw_output() {
    return {
        .select = "SELECT menu_name, item_class, item_name, useable, userid FROM user_menu WHERE userid = :userid",
        .arguments = {"userid"},
        .table = "user_menu",
        .keys = {"item_name", "userid"},
        .columns = {{"menu_name", type::text(50)},
                    {"item_class", type::text(50)},
                    {"item_name", type::text(100)},
                    {"useable", type::text(10)},
                    {"userid", type::text(10)}},
        .layout = list_layout({
            {.name = "menu_name", .heading = "Menu Name", .width = 600, .tab = 10},
            {.name = "item_class", .heading = "Item Class", .width = 600, .tab = 20},
            {.name = "item_name", .heading = "Item Name", .width = 600, .tab = 30},
            {.name = "useable", .heading = "Useable", .tab = 40},
            {.name = "userid", .heading = "Userid", .tab = 50},
        }),
    };
}

}  // namespace perivane::rights
