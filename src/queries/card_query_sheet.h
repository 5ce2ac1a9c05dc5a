#pragma once

#include "sheets/card_search_sheet.h"

namespace perivane::queries {

/// Finds cards, also by who issued them and when, and shows their records. Nothing can be changed here.
class w_card_cx final : public CardSearchSheet {
public:
    w_card_cx();

private:
    void start() override;
    Conditions further_conditions() override;

    EditMask& em_4;                   // the first day of issue
    EditMask& em_3;                   // the last day of issue
    DropDownPictureListBox& ddplb_1;  // the issuer
    Grid& dw_4;                       // hidden: the staff names that the issuer is picked from
};

}  // namespace perivane::queries
