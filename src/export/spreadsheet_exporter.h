#pragma once

#include "contracts/names.h"
#include "contracts/shared_controls.h"

namespace perivane::exporting {

/// Writes the visible fields of a grid to a spreadsheet file, from left to right and under their headings.
class uo_savetoexcel final : public Exporter {
public:
    uo_savetoexcel() { hide(); }

    void uf_savatoexcel(Grid& dw_1, const QString& filename) override;

private:
    Grid& ds_tmp = place<Grid>("ds_tmp", {}, 0, names::dw_savetoexcel);  // the cells of the last file
};

}  // namespace perivane::exporting
