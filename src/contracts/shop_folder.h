#pragma once

#include "runtime/core/profile.h"

/// What the shop folder, the program's current directory, holds.
namespace perivane::shop_folder {

inline constexpr auto database_file = "db/calvessa.db";
inline constexpr auto settings_file = "perivane.ini";
/// The database's folder. The copy of the program that works in the shop locks it, so that no second copy books beside
/// it; the folder is locked rather than a file of the database, whose locks the database engine keeps.
inline constexpr auto database_folder = "db";

/// One value of the settings file.
struct Setting {
    const char* section;
    const char* key;

    std::optional<QString> in(const Profile& settings) const { return settings.value(section, key); }
    /// Nothing when it is not set or the file cannot be read.
    std::optional<QString> read() const { return in(Profile::read(settings_file).value_or(Profile())); }
};

inline constexpr Setting database_password{"database", "password"};
/// The password that the built-in account gets when the login window has to create it.
inline constexpr Setting initial_password{"accounts", "initial_password"};
inline constexpr Setting support_contact{"support", "contact"};

}  // namespace perivane::shop_folder
