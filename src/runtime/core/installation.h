#pragma once

#include <QStringList>
#include <span>

namespace perivane {

QString program_version();
/// Its name, version and processor, for a person to read.
QString operating_system();

/// A file among the program's own pictures and help pages, wherever the program has been put.
QString data_path(const QString& name);

/// Where the file `name` is, written with either slash: in the shop folder, else among the program's own files.
/// Empty when it is in neither.
QString find_file(const QString& name);

/// Loads the libraries in order and lets each register its objects. Throws a `ScriptError` that names the one that
/// could not be loaded.
void load_libraries(std::span<const char* const> names);

}  // namespace perivane
