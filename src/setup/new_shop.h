#pragma once

#include <QString>
#include <stdexcept>

namespace perivane::setup {

/// What the owner tells `perivane-setup` of a new shop.
struct NewShop {
    QString name;
    QString city;
    /// Of the built-in account. Used only when the folder has no settings file yet.
    QString initial_password;
    /// The owner typed it: then the database holds the account with its hash, and no file holds the password itself.
    bool typed = false;
};

/// Why a shop could not be set up, in words for its owner.
class SetupError : public std::runtime_error {
public:
    explicit SetupError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

bool has_database(const QString& folder);
bool has_settings(const QString& folder);

/// Makes `folder` a shop folder: the database with its first rows and, unless there is one, the settings file.
/// It never touches an existing database. When it throws a `SetupError`, it has left nothing behind, unless the shop is
/// made and only the last sync of its folder failed, which the error says.
void create_shop(const QString& folder, const NewShop& shop);

}  // namespace perivane::setup
