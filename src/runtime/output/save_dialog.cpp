#include "runtime/output/save_dialog.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyle>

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

/// Icons and kinds by what a name is, a folder or a file: Qt's own provider reads a file's first bytes to learn its
/// type, and a pipe or a file under /proc would block it for good. The style decodes every size of an icon each time
/// it is asked, so the two are taken once and shared by all the names listed.
class PlainIcons final : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QAbstractFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override { return info.isDir() ? folder_ : file_; }
    QString type(const QFileInfo& info) const override { return info.isDir() ? "文件夹" : "文件"; }

private:
    QIcon folder_ = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    QIcon file_ = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
};

bool may_write(const QFileInfo& file) {
    return !file.exists() || ask_yes_no("提示", "“" + file.fileName() + "”已经存在，是否替换?", Answer::no);
}

}  // namespace

QString ask_for_file_name(const QString& title, const FileKind& kind) {
    const ScriptScope keeps_the_parent_alive;
    PlainIcons icons;
    QFileDialog dialog(Desktop::instance().dialog_parent(), title, last_folder(),
                       QString("%1 (*.%2)").arg(kind.description, kind.suffix));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The desktop's own dialog would speak the desktop's language. It only names a file: read-only, it renames, deletes
    // and makes nothing, so the shop's own folders cannot be moved away from under the program.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite | QFileDialog::ReadOnly |
                      QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&icons);
    for (const char* action : {"qt_new_folder_action", "qt_rename_action", "qt_delete_action"}) {
        if (auto* offered = dialog.findChild<QAction*>(action)) offered->setVisible(false);
    }
    if (auto* new_folder = dialog.findChild<QWidget*>("newFolderButton")) new_folder->hide();
    dialog.setViewMode(QFileDialog::List);  // Qt has no Chinese for the details of a file

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore_pointer = qScopeGuard(QApplication::restoreOverrideCursor);
    // The work that follows holds the window thread: the place of the dialog is painted over at once.
    const auto paint_under_the_dialog = qScopeGuard([&dialog] {
        if (QWidget* under = dialog.parentWidget()) under->window()->repaint();
    });
    while (dialog.exec() == QDialog::Accepted) {
        const QFileInfo file(with_suffix(dialog.selectedFiles().first(), kind.suffix));
        last_folder() = file.absolutePath();
        if (may_write(file)) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace perivane
