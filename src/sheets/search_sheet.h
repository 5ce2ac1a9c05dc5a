#pragma once

#include "sheets/conditions.h"
#include "sheets/data_sheet.h"

namespace perivane {

/// A sheet that opens with an empty list, fills it when its find button is pressed, and offers it for export and
/// printing. It closes without a question.
class SearchSheet : public DataSheet {
protected:
    /// The window, the list and the find button of a search sheet.
    struct Design {
        WindowDesign window;
        QString data_object;
        Bounds list;
        QString find_text;
        Bounds find_button;  ///< the result line takes the rest of its row
    };

    /// What the result line says of a search.
    struct ResultWords {
        const char* counted;  ///< follows the number of rows
        const char* none;
    };
    static constexpr ResultWords cards_found{"张卡片", "没有找到符合条件的卡片"};
    static constexpr ResultWords charges_found{"笔收费记录", "没有找到符合条件的收费信息"};

    /// Of the search fields and their labels.
    static constexpr int line_height = 88;

    explicit SearchSheet(const Design& design);

    /// Runs under the hourglass.
    virtual void search() = 0;
    void start() override;

    /// Replaces the list, unsaved edits and all, with the rows that meet the conditions.
    void retrieve_where(const Conditions& conditions, const QString& order_by = {});
    /// Or that the search has failed.
    void report_row_count(const ResultWords& words);

    /// A label that ends just before `field`.
    void place_label_before(const Control& field, const QString& name, const QString& text);
    EditMask& place_from_date(const QString& name, int x, int y, int tab_order);
    /// Places the label `between` and the to-date behind `from`.
    EditMask& place_to_date(const QString& name, const QString& between, const EditMask& from);
    /// A button that triggers a user event of `grid` and follows it in the tab order. It stands under the grid, and
    /// `place` counts such buttons from the right, from 1.
    void place_grid_button(const QString& name, const QString& text, Grid& grid, UserEvent event, int place);

    /// Scales the columns of a list that was laid out for another sheet, so that they fill its place on this one.
    static void fit_columns_into(Grid& list);
    /// Makes a click on a row of `list`, or its equal on the keyboard, highlight that row alone and call `pick`.
    static void pick_rows_of(SheetGrid& list, std::function<void(int row)> pick);

    PictureButton& cb_2;  // searches
    StaticText& st_96;    // the result line
    SheetGrid& dw_1;      // what was found

private:
    Grid& main_grid() final { return dw_1; }

    Exporter& uo_1;            // writes the list to a spreadsheet
    const QString i_s_select;  // the list's statement without conditions
};

}  // namespace perivane
