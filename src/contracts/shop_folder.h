#pragma once

#include <QFile>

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
    /// Takes it out of the file and keeps the file's other values. Unless it is written, the warning tells why the
    /// file may hold it still.
    Replacement remove() const {
        std::optional<Profile> settings = Profile::read(settings_file);
        if (!settings && QFile::exists(settings_file))
            return {Replacement::Outcome::not_written, "文件不能读取，或者没有读取的权限。"};
        if (!settings || !in(*settings)) return {};
        settings->remove_value(section, key);
        return settings->write(settings_file);
    }
};

inline constexpr Setting database_password{"database", "password"};
/// The password that the built-in account gets when the login window has to create it. The set-up writes it only when
/// it has made the password up, and it goes as soon as the account's password changes.
inline constexpr Setting initial_password{"accounts", "initial_password"};
inline constexpr Setting support_contact{"support", "contact"};

}  // namespace perivane::shop_folder
