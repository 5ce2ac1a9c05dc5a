/*
 * Registers the shop's Access file as an ODBC data source of the current user. The driver's file
 * is looked up first because the description needs it, then the source is listed by name, then
 * described value by value. The first of these steps that fails shows its message and yields
 * false.
 */
#include "app/data_source.h"

#include <QDir>

#include "runtime/core/registry_values.h"
#include "runtime/windows/message_box.h"

namespace perivane::app {
namespace {

const QString driver_name = "Microsoft Access Driver (*.mdb)";
// Both keys end in a backslash, so a driver's or source's name is appended directly.
const QString drivers_key = R"(HKEY_LOCAL_MACHINE\SOFTWARE\ODBC\ODBCINST.INI\)";
const QString sources_key = R"(HKEY_CURRENT_USER\Software\ODBC\ODBC.INI\)";

// Returns false in every case, so that a caller can report and leave in one statement.
bool refuse(const QString& reason) {
    message_box("错误", reason, BoxIcon::stop);
    return false;
}

/// Writes every value, also after one has failed.
bool describe_source(const QString& driver_file) {
    const QString source = sources_key + "calvessa";
    const QString engine = source + R"(\engines\jet)";
    bool written = true;
    const auto set = [&](const QString& key, const QString& name, const RegistryValue& value) {
        // Unlike `&&`, `&=` evaluates its right side even when `written` is already false.
        written &= registry_set(key, name, value);
    };

    set(source, "driver", driver_file);
    set(source, "dbq", QDir::toNativeSeparators(QDir::currentPath()) + R"(\db\calvessa.mdb)");
    set(source, "fil", QString("ms access"));
    set(source, "uid", QString());
    set(source, "driverid", 25U);
    set(source, "safetransactions", 0U);
    set(source, "engines", QString());
    set(engine, "implicitcommitsync", QString());
    set(engine, "usercommitsync", QString("yes"));
    set(engine, "maxbuffersize", 2048U);
    set(engine, "pagetimeout", 5U);
    set(engine, "threads", 3U);
    return written;
}

}  // namespace

bool f_norbeth_access() {
    const std::optional<RegistryValue> driver = registry_get(drivers_key + driver_name, "driver");
    // A value of another type is refused like a missing one, since `std::get` below would throw on
    // it.
    if (!driver || !std::holds_alternative<QString>(*driver)) {
        return refuse("应用程序无法获取Windows的系统目录，系统统将终止运行！");
    }
    if (!registry_set(sources_key + "ODBC Data Sources", "calvessa", driver_name)) {
        return refuse("应用程序无法设置ODBC DATA SOURCE名称，系统将终止运行");
    }
    return describe_source(std::get<QString>(*driver)) || refuse("应用程序无法设置odbc.ini，系统将终止运行");
}

}  // namespace perivane::app
