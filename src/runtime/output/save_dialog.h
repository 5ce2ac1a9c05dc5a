#pragma once

#include <QString>

namespace perivane {

/// A kind of file that the program writes.
struct FileKind {
    QString description;  ///< such as "PDF 文件"
    QString suffix;       ///< without its dot
};

/// Lets the operator choose the file to write, and asks before one that exists is given up.
/// The path always ends in the suffix; it is empty when the operator cancels.
QString ask_for_file_name(const QString& title, const FileKind& kind);

}  // namespace perivane
