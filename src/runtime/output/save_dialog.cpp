#include "runtime/output/save_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QScopeGuard>
#include <QStandardPaths>

#include "runtime/windows/desktop.h"
#include "runtime/windows/message_box.h"

namespace perivane {
namespace {

/// Where the operator last saved; at first the folder of documents, which keeps stray files out of the shop folder.
QString& last_folder() {
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    return folder;
}

/// Qt's own default suffix is not added to a name with a dot in it, such as "2024.3".
QString with_suffix(const QString& path, const QString& suffix) {
    return path.endsWith('.' + suffix, Qt::CaseInsensitive) ? path : path + '.' + suffix;
}

bool may_write(const QFileInfo& file) {
    return !file.exists() || ask_yes_no("提示", "“" + file.fileName() + "”已经存在，是否替换?", Answer::no);
}

}  // namespace

QString ask_for_file_name(const QString& title, const FileKind& kind) {
    const ScriptScope keeps_the_parent_alive;
    QFileDialog dialog(Desktop::instance().dialog_parent(), title, last_folder(),
                       QString("%1 (*.%2)").arg(kind.description, kind.suffix));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The desktop's own dialog would speak the desktop's language. It only names a file: read-only, it renames, deletes
    // and makes nothing, so the shop's own folders cannot be moved away from under the program.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite | QFileDialog::ReadOnly);
    for (const char* action : {"qt_new_folder_action", "qt_rename_action", "qt_delete_action"}) {
        if (auto* offered = dialog.findChild<QAction*>(action)) offered->setVisible(false);
    }
    if (auto* new_folder = dialog.findChild<QWidget*>("newFolderButton")) new_folder->hide();
    dialog.setViewMode(QFileDialog::List);  // Qt has no Chinese for the details of a file

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore_pointer = qScopeGuard(QApplication::restoreOverrideCursor);
    while (dialog.exec() == QDialog::Accepted) {
        const QFileInfo file(with_suffix(dialog.selectedFiles().first(), kind.suffix));
        last_folder() = file.absolutePath();
        if (may_write(file)) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace perivane
