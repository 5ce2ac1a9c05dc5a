#include "runtime/output/spreadsheet.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>

#include "runtime/output/save_dialog.h"
#include "runtime/windows/message_box.h"

// Each step returns why it failed, or an empty text.
namespace perivane {
namespace {

constexpr int column_padding = 2;       // in widths of a digit
constexpr long spare_room = 1'000'000;  // in bytes, for the small parts of a workbook
constexpr auto no_temporary_room = "临时文件夹不能写入，或者磁盘空间不足。";

/// In widths of a digit, of which a Chinese character takes two.
int width_of(std::string_view utf8) {
    int width = 0;
    for (const unsigned char byte : utf8) width += byte < 0x80 ? 1 : byte >= 0xC0 ? 2 : 0;
    return width;
}

void write_cells(const DataStore& store, lxw_worksheet* sheet, lxw_format* as_text) {
    const auto columns = static_cast<lxw_col_t>(store.definition().columns.size());
    std::vector<int> widths(columns);
    std::string text;  // for the zero at its end
    for (int row = 0; row < store.row_count(); ++row) {
        for (lxw_col_t column = 0; column < columns; ++column) {
            text = store.utf8(row + 1, column + 1);
            if (text.empty()) continue;
            worksheet_write_string(sheet, row, column, text.c_str(), as_text);
            widths[column] = std::max(widths[column], width_of(text));
        }
    }
    for (lxw_col_t column = 0; column < columns; ++column) {
        if (widths[column] > 0) worksheet_set_column(sheet, column, column, widths[column] + column_padding, as_text);
    }
}

/// Whether the temporary folder has room for more than `bytes`. Where the room cannot be told, as in a chroot whose
/// root is no mount point, the writes' own checks decide.
bool may_have_room_for(long bytes) {
    const QStorageInfo folder(QDir::tempPath());
    return !folder.isValid() || folder.bytesAvailable() < 0 || folder.bytesAvailable() > bytes;
}

/// libxlsxwriter keeps the rows in a temporary file and copies that once more when it packs them. It checks neither
/// write, so on a full disk it would pack half a sheet and report success.
bool can_be_packed_whole(const lxw_worksheet& sheet) {
    FILE* rows = sheet.optimize_tmpfile;
    return std::fflush(rows) == 0 && !std::ferror(rows) && may_have_room_for(std::ftell(rows) + spare_room);
}

QString write_workbook(const DataStore& store, const QString& path) {
    if (store.row_count() > LXW_ROW_MAX) return QString("一张表格最多只能有 %1 行。").arg(LXW_ROW_MAX);

    QByteArray temporary_folder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = temporary_folder.data()};
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!workbook) return no_temporary_room;

    lxw_format* as_text = workbook_add_format(workbook);
    format_set_num_format(as_text, "@");  // so that a number stays whole also when somebody edits its cell
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (sheet) write_cells(store, sheet, as_text);
    const bool whole = sheet && can_be_packed_whole(*sheet);
    return workbook_close(workbook) == LXW_NO_ERROR && whole ? QString() : no_temporary_room;
}

QString write_file(const DataStore& store, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return "文件夹不存在，或者没有写入的权限。";

    // libxlsxwriter writes only to a name, and `file` has none until it is complete.
    QTemporaryFile workbook;
    if (!workbook.open()) return no_temporary_room;
    if (QString failure = write_workbook(store, workbook.fileName()); !failure.isEmpty()) return failure;
    return file.write(workbook.readAll()) == workbook.size() && file.commit() ? QString()
                                                                              : "磁盘空间不足，或者磁盘出错。";
}

}  // namespace

bool save_as_spreadsheet(const DataStore& store, const QString& filename) {
    const QString path = filename.isEmpty() ? ask_for_file_name("导出到电子表格", {"Excel 工作簿", "xlsx"}) : filename;
    if (path.isEmpty()) return false;

    const QString failure = write_file(store, path);
    if (!failure.isEmpty())
        message_box("提示", "无法写入“" + QDir::toNativeSeparators(path) + "”\r\n" + failure, BoxIcon::stop);
    return failure.isEmpty();
}

}  // namespace perivane
