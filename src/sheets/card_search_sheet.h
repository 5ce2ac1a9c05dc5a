#pragma once

#include "sheets/search_sheet.h"

namespace perivane {

/// A search sheet that finds cards by number, holder and birthday, and shows the records of the card that is picked.
class CardSearchSheet : public SearchSheet {
protected:
    /// What the card search sheets differ in.
    struct Design {
        QString title;
        QString tag;
        QString name_label;
        int find_button_y;
        Bounds cards;
        Bounds records;  ///< the two lists share it
    };

    /// Where the lists and the first search field begin.
    static constexpr int left_edge = 18;
    static constexpr int list_width = 4590;

    explicit CardSearchSheet(const Design& design);

    /// What a sheet's own search fields ask of the cards.
    virtual Conditions further_conditions() { return {}; }

    SheetGrid& dw_2;  // the deposits on the picked card
    SheetGrid& dw_3;  // the charges against it

private:
    void search() final;
    void add_birthday_period(Conditions& conditions);

    SingleLineEdit& sle_1;  // any part of the card number
    SingleLineEdit& sle_2;  // any part of the holder's name
    EditMask& em_1;         // the first birthday
    EditMask& em_2;         // the last birthday
};

}  // namespace perivane
