/*
 * Finds the program's files relative to the folder of the executable, one level up, so the
 * installation can be moved as a whole. The same base serves the data files and the libraries that
 * register their objects at start-up.
 */
#include "runtime/core/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSysInfo>

#include "runtime/core/registry.h"

namespace perivane {
namespace {

QString installed_path(const QString& relative) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../" + relative);
}

}  // namespace

QString program_version() {
    return PERIVANE_VERSION;
}

QString operating_system() {
    return QSysInfo::prettyProductName() + ", " + QSysInfo::currentCpuArchitecture();
}

QString data_path(const QString& name) {
    return installed_path("share/perivane/" + name);
}

QString find_file(const QString& name) {
    QString path = QDir::cleanPath(QString(name).replace('\\', '/'));
    // A relative name is tried against the working directory first, so a file there hides the
    // program's own of the same name.
    if (const QFileInfo own(path); own.isFile()) return own.absoluteFilePath();

    // A name may start above the shop folder; the program's files have only one level.
    while (path.startsWith("../")) path.remove(0, 3);
    // By now "..\help\a.htm" has become "help/a.htm".
    path = data_path(path);
    return QFileInfo(path).isFile() ? path : QString();
}

void load_libraries(std::span<const char* const> names) {
    for (const QString name : names) {
        QLibrary library(installed_path("lib/perivane/" + name + ".so"));
        // Keeps the library's code mapped, since the registry outlives this `QLibrary`.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        // `resolve` loads the library if needed and gives null if either the file or the symbol
        // fails, so one check covers both. Libraries earlier in the list stay registered when a
        // later one throws.
        const auto entry = reinterpret_cast<decltype(&perivane_register)>(library.resolve("perivane_register"));
        if (!entry) throw ScriptError("无法加载程序库 " + name + "\n" + library.errorString());
        entry(Registry::instance());
    }
}

}  // namespace perivane
