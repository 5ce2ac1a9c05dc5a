#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

// Typed settings of the user and of the machine, under keys such as "HKEY_CURRENT_USER\Software\Name". Keys and the
// names of values match without regard to case. Each key is a folder among the desktop's configuration files.
namespace perivane {

using RegistryValue = std::variant<QString, std::uint32_t>;

/// Nothing when the key or the value is missing or cannot be read.
std::optional<RegistryValue> registry_get(const QString& key, const QString& name);
/// Creates the key if need be. The value takes the place of one of either type.
bool registry_set(const QString& key, const QString& name, const RegistryValue& value);

/// The file with the values of a key; empty for a key under neither HKEY_CURRENT_USER nor HKEY_LOCAL_MACHINE.
QString registry_file(const QString& key);

}  // namespace perivane
