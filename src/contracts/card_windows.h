#pragma once

#include <QString>

#include "contracts/names.h"
#include "runtime/windows/desktop.h"

namespace perivane {

/// `w_card_op`, the card lookup sheet.
class CardLookup {
public:
    /// "cz" makes it lead to a top-up, "belkor" to a charge.
    virtual void wf_setoptype(const QString& optype) = 0;
    /// Looks the card up again, after a top-up or a charge has been stored.
    virtual void wf_refresh() = 0;

protected:
    ~CardLookup() = default;
};

/// Does nothing when the lookup sheet has been closed meanwhile.
inline void refresh_card_lookup() {
    if (auto* lookup = find_window<CardLookup>(names::w_card_op)) lookup->wf_refresh();
}

/// `w_card_cz` and `w_belkor_vipsf`, the windows that the lookup sheet opens for one card.
class CardReceiver {
public:
    /// Starts a fresh entry for the card with the number `optype`. Without such a card the form is left empty.
    virtual void wf_findcard(const QString& optype) = 0;

protected:
    ~CardReceiver() = default;
};

}  // namespace perivane
