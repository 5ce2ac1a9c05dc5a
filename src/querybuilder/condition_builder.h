#pragma once

#include "contracts/names.h"
#include "runtime/grid/grid.h"

namespace perivane::querybuilder {

/// A list of conditions on the columns of a grid, each a field, a relation and a value. It narrows that grid's SELECT
/// and leaves the retrieving to its host.
class u_query final : public UserObject {
public:
    u_query();

    /// Offers the columns of `dawin` and adds an empty condition. 0, or -1 when the fields cannot be offered.
    int init(Grid& dawin);
    /// Appends an empty condition and goes one row down. Returns the row that is then current.
    int addrow();
    /// Deletes the current condition. Always 0.
    int delrow();
    /// Makes `sqltext` with all complete conditions the SELECT of the grid. 0, or -1 when the operator has been told
    /// what is wrong; the grid then keeps its SELECT.
    int setwhere(const QString& sqltext);

    Grid& dw_fildlist =
        place<Grid>("dw_fildlist", {0, 0, 1477, 416}, 10, names::dw_fildlist);      // the fields, never shown
    Grid& dw_term = place<Grid>("dw_term", {0, 0, 1477, 416}, 20, names::dw_term);  // the conditions
    QString termtext;  ///< the statement as it was last handed to the grid, escaped
    Ref<Grid> dwdest;  ///< the grid that is searched

private:
    void list_fields();
    /// The row of `dw_fildlist`; 0 when it has no such field.
    int find_field(const QString& fildname) const;
    void take_field(int row);
    void offer_values(int row);
    /// Nothing when a value does not suit its field.
    std::optional<QStringList> read_terms();
};

}  // namespace perivane::querybuilder
