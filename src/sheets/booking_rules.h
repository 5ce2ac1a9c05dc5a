#pragma once

#include "runtime/grid/grid.h"

// What a row that moves money must hold, so that every report sees each booking once.
namespace perivane {

/// The fields that a booking may not store empty. Columns that a grid's definition lacks are passed over.
struct BookingRules {
    /// Without its date a booking is in no period, and so in no query, statistics or maintenance list.
    QStringList dates;
    /// Each commission, with the field of the person who earns it. A commission of 0 earns nobody anything.
    std::vector<std::pair<QString, QString>> earners;
};

/// A charge of either kind: its date, and the hairdresser and the assistant who earn its two commissions.
inline const BookingRules charge_rules{{"sfrq"}, {{"mfstc", "mfsmz"}, {"mfzltc", "mfzlmz"}}};
/// A deposit on a card.
inline const BookingRules deposit_rules{{"czrq"}, {}};
/// A card: its issue date is the date of its opening deposit, and its issuer earns its commission. On the top-up form
/// the same field holds the date of the top-up.
inline const BookingRules card_rules{{"jkrq"}, {{"tcje", "jkr"}}};

/// Which rows are to keep the rules.
enum class CheckedRows {
    written,  ///< those that the grid's next save writes
    all,      ///< every row: the form is the booking, whatever has changed on it
};

/// Whether the rows keep the rules. At the first that does not, the operator is told what is missing, the cursor waits
/// in the field to fill, and the result is false: then store nothing.
bool keeps_booking_rules(Grid& grid, const BookingRules& rules, CheckedRows rows = CheckedRows::written);

/// The most characters of a staff name or a service item that every charge can store.
inline constexpr int longest_charged_name = 10;

/// Whether the names typed into `column` are short enough for the bookings that will store them: `length` characters
/// at most. At the first that is not, the operator is told the limit, the cursor waits in it, and the result is false:
/// then store nothing. Names that are stored already are not looked at.
bool keeps_name_length(Grid& grid, const QString& column, int length);

/// Whether a staff field holds a name.
inline bool names_somebody(const Value& name) {
    return !name.text().trimmed().isEmpty();
}

}  // namespace perivane
