#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "runtime/core/disk.h"

namespace perivane {

/// An initialisation file: "[section]" lines and "key = value" lines, in UTF-8. Sections and keys match without regard
/// to case. A value is taken as it stands, without escapes; double quotes around it keep its outer blanks.
class Profile {
public:
    /// Nothing when the file is missing or cannot be read.
    static std::optional<Profile> read(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    /// A line break in `value` becomes a blank.
    void set_value(const QString& section, const QString& key, const QString& value);
    /// A section that loses its last value goes too.
    void remove_value(const QString& section, const QString& key);

    /// Replaces the file whole, or leaves the former one as it was. Only its owner can read it, since settings may be
    /// passwords.
    [[nodiscard]] Replacement write(const QString& path) const;

private:
    /// One value, under its section and key as the file spells them.
    struct Entry {
        QString section;
        QString key;
        QString value;
    };

    std::vector<Entry> entries_;
};

/// One value of an initialisation file, or `fallback` when the file or the value is missing.
QString profile_string(const QString& path, const QString& section, const QString& key, const QString& fallback = {});
/// Sets one value and keeps the file's others. False when the file cannot be read, or the value is not in place.
bool set_profile_string(const QString& path, const QString& section, const QString& key, const QString& value);

}  // namespace perivane
