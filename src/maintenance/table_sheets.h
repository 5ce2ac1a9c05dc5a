#pragma once

#include "sheets/data_sheet.h"

namespace perivane::maintenance {

/// A sheet on which a whole table is edited in one grid, through the toolbar's commands.
class TableSheet : public DataSheet {
protected:
    TableSheet(const WindowDesign& design, const QString& commands, const QString& data_object, const Bounds& grid);

    SheetGrid& dw_2;  // the table's rows

private:
    Grid& main_grid() override { return dw_2; }
    void start() override;
    bool on_closequery() override;
};

/// The system parameters, of which only the values can change.
class w_dravenn_cssz final : public TableSheet {
public:
    w_dravenn_cssz();
};

/// The hairdressers and assistants.
class w_dravenn_gzyy final : public TableSheet {
public:
    w_dravenn_gzyy();
};

/// The service items.
class w_dravenn_fwxx final : public TableSheet {
public:
    w_dravenn_fwxx();
};

}  // namespace perivane::maintenance
