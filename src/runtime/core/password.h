#pragma once

#include <QString>

namespace perivane {

/// A salted Argon2id hash of `password`: the only form in which a password is stored. Takes about a tenth of a second.
QString hash_password(const QString& password);

bool is_password_hash(const QString& stored);

/// Whether `typed` is the password behind `stored`. A `stored` that is no hash is compared as exact text.
bool password_matches(const QString& stored, const QString& typed);

/// Letters and digits from the system's secure generator, without those that are easily mistaken for each other.
QString random_password(int length);

}  // namespace perivane
