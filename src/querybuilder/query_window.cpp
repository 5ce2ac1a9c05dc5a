/*
 * Narrows the opener's grid and retrieves it again. `on_open` copies the request out of the
 * window's parameter and prepares the condition list; `query` puts the conditions into the SELECT,
 * retrieves and closes. When the conditions are refused, the window stays open for another try.
 */
#include "querybuilder/query_window.h"

#include "runtime/windows/message_box.h"

namespace perivane::querybuilder {
namespace {

constexpr QColor teal{0, 128, 128};

// `cs2` goes before `cs1`, and `cs3` adds the number, whose place varies: `date1`, `date2`, `cbbh`
// with two dates, but `cbbh`, `date1` with one.
Values retrieval_arguments(const wncx_dw& request) {
    const bool with_number = request.cs3 != 0;
    if (request.cs2 != 0)
        return with_number ? Values{request.date1, request.date2, request.cbbh} : Values{request.date1, request.date2};
    if (request.cs1 != 0) return with_number ? Values{request.cbbh, request.date1} : Values{request.date1};
    return {with_number ? request.cbbh : "1"};
}

}  // namespace

w_morvanec_wncx::w_morvanec_wncx()
    : Window({.title = "万能查询",
              .bounds = {887, 952, 1870, 520},
              .kind = WindowKind::response,
              .trim = Trim::control_menu}) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, teal);
    setPalette(colours);

    cb_1.on_clicked = [this] { uo_1.addrow(); };
    cb_2.on_clicked = [this] { uo_1.delrow(); };
    cb_3.on_clicked = [this] { query(); };
}

void w_morvanec_wncx::on_open() {
    // Given a pointer, `any_cast` answers a parameter of another type with null instead of an
    // exception.
    if (const auto* request = std::any_cast<wncx_dw>(&parameter())) request_ = *request;
    if (request_.dw) {
        uo_1.init(*request_.dw);
    } else {
        message_box("提示", "没有指定要查询的数据。");
        close_window();
    }
}

void w_morvanec_wncx::query() {
    if (uo_1.setwhere(request_.sqltext) != 0) return message_box("提示", "检索条件设定错误!");
    const Hourglass hourglass;
    request_.dw->retrieve(retrieval_arguments(request_));
    close_window();
}

}  // namespace perivane::querybuilder
