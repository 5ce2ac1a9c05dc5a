#pragma once

#include "contracts/query_window.h"
#include "querybuilder/condition_builder.h"
#include "runtime/windows/plain_controls.h"
#include "runtime/windows/window.h"

namespace perivane::querybuilder {

/// Retrieves its opener's grid again, narrowed by the conditions that the operator lists. It takes a `wncx_dw`.
class w_morvanec_wncx final : public Window {
public:
    w_morvanec_wncx();

private:
    void on_open() override;
    void query();

    CommandButton& cb_3 = place<CommandButton>("cb_3", {1495, 276, 347, 108}, 40, "查   询");  // runs the query
    CommandButton& cb_2 = place<CommandButton>("cb_2", {1495, 168, 347, 108}, 30, "删   除");  // deletes a condition
    CommandButton& cb_1 = place<CommandButton>("cb_1", {1495, 60, 347, 108}, 20, "增   加");   // adds one
    u_query& uo_1 = place<u_query>("uo_1", {0, 0, 1486, 424}, 10);                             // the conditions

    wncx_dw request_;
};

}  // namespace perivane::querybuilder
