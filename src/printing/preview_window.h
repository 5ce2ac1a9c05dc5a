#pragma once

#include "printing/previewing_window.h"

namespace perivane::printing {

/// Shows `g_dw` as it will print, and prints it. It changes no print setting.
class w_morvanec_preview final : public PreviewingWindow {
public:
    w_morvanec_preview();

private:
    void on_open() override;
    void on_show() override;
    void on_activate() override;
    void on_close() override;
    void print();

    CommandButton& cb_1 = place<CommandButton>("cb_1", {2455, 32, 384, 72}, 30, "打印[&P]");  // prints `g_dw`
    CommandButton& cb_3 = place<CommandButton>("cb_3", {2985, 32, 384, 72}, 40, "关闭[&E]");  // closes
};

/// A reference to a grid, for passing one to a window.
struct s_curdatawindow {
    Ref<Grid> curdatawindow;
};

}  // namespace perivane::printing
