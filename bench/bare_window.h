#pragma once

#include <QLineEdit>
#include <QTableWidget>

#include "bare_database.h"

namespace perivane::bench {

/// What a desk action is compared with: a plain Qt window with as many fields as the program's window, and a list.
/// It runs the statements that the program ran, on the bare connection, and shows what they give.
class BareWindow {
public:
    explicit BareWindow(int fields);

    /// What a round of the action does besides the statements.
    struct Steps {
        bool opens = false;  ///< the window is shown first
        QString box;         ///< a box with this text is shown and closed after the statements
        bool closes = false;
    };

    /// Returns the milliseconds until all is painted: the statements' first row in the fields, the rest in the list.
    double work(BareDatabase& database, const std::vector<std::string>& statements, const Steps& steps);
    /// Shows the window, and paints it.
    void show();

private:
    QWidget window_;
    std::vector<QLineEdit*> fields_;
    QTableWidget* list_;
};

}  // namespace perivane::bench
