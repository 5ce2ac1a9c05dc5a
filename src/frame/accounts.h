#pragma once

#include <optional>

#include "runtime/database/transaction.h"

// The rules of operator accounts that the login and the password change need.
namespace perivane::frame {

/// The operator whom a login has let in.
struct Operator {
    QString number;  ///< as it is stored, which may differ from the typed one in case
    QString name;
    bool is_administrator = false;
};

/// Creates the built-in account with its initial password when it is missing.
SqlResult ensure_built_in_account(Transaction& sqlca, const std::optional<QString>& initial_password);

/// Nothing for any reason at all, so that the caller cannot tell a wrong number from a wrong password: an unknown
/// number costs the same hash check. An account without a password cannot log in. A password that was stored in the
/// clear is replaced by its hash.
std::optional<Operator> log_in(Transaction& sqlca, const QString& number, const QString& password);

/// For changing it, by the rules of the login: an account without a password has none that could be typed.
bool is_current_password(Transaction& sqlca, const QString& number, const QString& password);
SqlResult store_password(Transaction& sqlca, const QString& number, const QString& password);

}  // namespace perivane::frame
