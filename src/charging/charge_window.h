#pragma once

#include "charging/commissions.h"
#include "sheets/data_sheet.h"

namespace perivane::charging {

/// A form for one charge and the button that takes it. It proposes the commissions, closes when the charge is stored,
/// and drops one that is not without a question.
class ChargeWindow : public DataSheet {
protected:
    ChargeWindow(const WindowDesign& design, const QString& data_object, const QString& button_text);

    /// Replaces what the form holds with a charge that has only its start values.
    void start_charge();
    QString service() const { return dw_1.item(1, "fwxm").text(); }
    Decimal amount() const { return dw_1.item(1, "je").decimal(); }

    virtual Commissions proposal() = 0;
    /// Stores the charge on the form, in one transaction.
    virtual SqlResult store() = 0;
    /// Runs when the operator has been told of the stored charge, before the window closes.
    virtual void on_charged() {}

    SheetGrid& dw_1;  // the charge

private:
    void on_activate() override { offer_commands(); }

    void fill_empty_commissions();
    void take_charge();

    PictureButton& cb_1;  // takes it
};

}  // namespace perivane::charging
