/*
 * Maps each key to a folder and keeps its values in one initialisation file there. Reading and
 * writing both take the path from `registry_file` and the section from `encoded`; a change to
 * either would leave stored values unfound. A write loads the whole profile, changes one section
 * and replaces the file.
 */
#include "runtime/core/registry_values.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "runtime/core/profile.h"

namespace perivane {
namespace {

// In a key's file each value is a section with these two entries.
constexpr auto type_entry = "type";
constexpr auto data_entry = "data";
constexpr auto text_type = "string";
constexpr auto number_type = "number";

/// Safe as the name of a file or a section, whatever `name` holds. It never begins with a dot.
QString encoded(const QString& name) {
    // All dots are escaped when the first character is one: ".a.b" becomes "%2Ea%2Eb", while "A/B"
    // becomes "a%2Fb".
    return QUrl::toPercentEncoding(name.toLower(), " ", name.startsWith('.') ? "." : "");
}

}  // namespace

QString registry_file(const QString& key) {
    // Doubled or trailing backslashes lead to the same file, since empty steps are dropped.
    const QStringList steps = key.toLower().split('\\', Qt::SkipEmptyParts);
    const bool of_user = steps.value(0) == "hkey_current_user";
    if (!of_user && steps.value(0) != "hkey_local_machine") return {};

    const QStringList places = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QString path = (of_user ? places.first() : places.last()) + "/perivane";
    for (const QString& step : steps) path += '/' + encoded(step);
    // `encoded` escapes "@", so no subkey's folder can take this name.
    return path + "/@values.ini";
}

std::optional<RegistryValue> registry_get(const QString& key, const QString& name) {
    const QString path = registry_file(key);
    const std::optional<Profile> values = path.isEmpty() ? std::nullopt : Profile::read(path);
    const std::optional<QString> data = values ? values->value(encoded(name), data_entry) : std::nullopt;
    if (!data) return std::nullopt;
    // An entry without a type reads as text.
    if (values->value(encoded(name), type_entry) != number_type) return *data;

    bool is_number = false;
    // Digits beyond 32 bits, such as 4294967296, fail here and read as a missing value.
    const std::uint32_t number = data->toUInt(&is_number);
    return is_number ? std::optional<RegistryValue>(number) : std::nullopt;
}

bool registry_set(const QString& key, const QString& name, const RegistryValue& value) {
    const QString path = registry_file(key);
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) return false;
    // A file that exists but cannot be read stops the write; starting from an empty profile would
    // lose its other values.
    std::optional<Profile> values = QFileInfo::exists(path) ? Profile::read(path) : Profile();
    if (!values) return false;

    const auto* number = std::get_if<std::uint32_t>(&value);
    values->set_value(encoded(name), type_entry, number ? number_type : text_type);
    values->set_value(encoded(name), data_entry, number ? QString::number(*number) : std::get<QString>(value));
    return values->write(path).is_in_place();
}

}  // namespace perivane
