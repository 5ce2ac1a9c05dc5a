#include "runtime/output/spreadsheet.h"

#include <xlsxwriter.h>

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <optional>

#include "runtime/core/disk.h"
#include "runtime/output/save_dialog.h"
#include "runtime/windows/message_box.h"

// Each step returns why it failed, or an empty text.
namespace perivane {
namespace {

constexpr int column_padding = 2;          // in widths of a digit
constexpr qint64 room_for_parts = 65'536;  // in bytes, for the parts of a workbook beside its sheet
constexpr auto no_temporary_room = "临时文件夹不能写入，或者磁盘空间不足。";

/// In widths of a digit, of which a Chinese character takes two.
int width_of(std::string_view utf8) {
    int width = 0;
    for (const unsigned char byte : utf8) width += byte < 0x80 ? 1 : byte >= 0xC0 ? 2 : 0;
    return width;
}

bool is_hex_digit(char digit) {
    return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F') || (digit >= 'a' && digit <= 'f');
}

/// Whether spreadsheet programs would read "_xHHHH_" at the start of `text` as the escape of a character.
bool looks_like_escape(std::string_view text) {
    return text.size() >= 7 && text[1] == 'x' && std::all_of(text.begin() + 2, text.begin() + 6, is_hex_digit) &&
           text[6] == '_';
}

/// A cell's UTF-8 text as every reader can take it back: a line break of any kind is the one that a cell holds, and
/// a character that XML forbids in any form (the control characters but the tab, U+FFFE and U+FFFF) becomes U+FFFD,
/// which shows where it was.
void hold_as_cell(std::string_view text, std::string& held) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    const auto may_change = [](char byte) {
        const auto unit = static_cast<unsigned char>(byte);
        return (unit < 0x20 && unit != '\t' && unit != '\n') || unit == 0xEF;
    };
    if (std::none_of(text.begin(), text.end(), may_change)) {
        held.assign(text);  // nearly every text
        return;
    }
    held.clear();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\r') {
            held += '\n';
            if (text.substr(at + 1, 1) == "\n") ++at;
        } else if (byte < 0x20 && byte != '\t' && byte != '\n') {
            held += replacement;
        } else if (byte == 0xEF && text.substr(at, 2) == "\xEF\xBF" && at + 2 < text.size() &&
                   (text[at + 2] == '\xBE' || text[at + 2] == '\xBF')) {
            held += replacement;
            at += 2;
        } else {
            held += text[at];
        }
    }
}

/// Spreadsheet programs decode "_xHHHH_" within a run of text, so a text that holds such a sequence is written as runs
/// that each end after the underscore that begins one. Nothing when the text needs no runs.
std::vector<std::string> runs_of(const std::string& text) {
    std::vector<std::string> runs;
    std::size_t start = 0;
    for (std::size_t at = text.find('_'); at != std::string::npos; at = text.find('_', at + 1)) {
        if (!looks_like_escape(std::string_view(text).substr(at))) continue;
        runs.push_back(text.substr(start, at + 1 - start));
        start = at + 1;
    }
    if (!runs.empty()) runs.push_back(text.substr(start));
    return runs;
}

void write_cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format) {
    const std::vector<std::string> runs = runs_of(text);
    if (runs.empty()) {
        worksheet_write_string(sheet, row, column, text.c_str(), format);
        return;
    }
    std::vector<lxw_rich_string_tuple> pieces(runs.size());
    std::vector<lxw_rich_string_tuple*> fragments;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        pieces[run].string = const_cast<char*>(runs[run].c_str());  // NOLINT: libxlsxwriter only reads it
        fragments.push_back(&pieces[run]);
    }
    fragments.push_back(nullptr);
    worksheet_write_rich_string(sheet, row, column, fragments.data(), format);
}

void write_cells(const DataStore& store, lxw_worksheet* sheet, lxw_format* as_text) {
    const auto columns = static_cast<lxw_col_t>(store.definition().columns.size());
    std::vector<int> widths(columns);
    std::string held;
    for (int row = 0; row < store.row_count(); ++row) {
        keep_painted();
        for (lxw_col_t column = 0; column < columns; ++column) {
            const std::string_view text = store.utf8(row + 1, column + 1);
            if (text.empty()) continue;
            hold_as_cell(text, held);
            write_cell(sheet, row, column, held, as_text);
            widths[column] = std::max(widths[column], width_of(text));
        }
    }
    for (lxw_col_t column = 0; column < columns; ++column) {
        if (widths[column] > 0) worksheet_set_column(sheet, column, column, widths[column] + column_padding, as_text);
    }
}

/// Whether the temporary folder has room for `bytes`. Where the room cannot be told, as in a chroot whose root is no
/// mount point, the check of the packed file decides.
bool may_have_room_for(qint64 bytes) {
    const QStorageInfo folder(QDir::tempPath());
    return !folder.isValid() || folder.bytesAvailable() < 0 || folder.bytesAvailable() >= bytes;
}

/// The bytes of the sheet's rows, which libxlsxwriter keeps in a temporary file, or nothing when they are not all
/// there. It copies them once into the sheet and packs that, so the folder needs room for as much again and for the
/// packed file, which is no larger.
std::optional<qint64> rows_to_pack(const lxw_worksheet& sheet) {
    FILE* rows = sheet.optimize_tmpfile;
    if (std::fflush(rows) != 0 || std::ferror(rows)) return std::nullopt;
    const qint64 bytes = std::ftell(rows);
    return may_have_room_for(2 * bytes + room_for_parts) ? std::optional(bytes) : std::nullopt;
}

/// Reads a little-endian number of `size` bytes at `at`.
quint32 number_at(const QByteArray& bytes, qsizetype at, int size) {
    quint32 number = 0;
    for (int byte = size - 1; byte >= 0; --byte) number = (number << 8) | static_cast<quint8>(bytes[at + byte]);
    return number;
}

/// Whether the packed workbook is whole: libxlsxwriter checks neither the writes of the file that it packs nor those
/// of the sheet that it packs into it, so on a full disk it may leave a part of either and report success. The file
/// ends in the directory of its members, which must stand just before that end, each member before it, and the sheet
/// must hold at least the rows that were written for it.
bool is_whole_package(QFile& packed, qint64 rows) {
    constexpr int end_record = 22;
    constexpr int member_record = 46;
    constexpr int local_record = 30;
    const qint64 size = packed.size();
    if (size < end_record || !packed.seek(size - end_record)) return false;
    const QByteArray end = packed.read(end_record);
    if (end.size() != end_record || number_at(end, 0, 4) != 0x06054b50 || number_at(end, 20, 2) != 0) return false;
    const qint64 directory_size = number_at(end, 12, 4);
    const qint64 directory_at = number_at(end, 16, 4);
    if (directory_at + directory_size + end_record != size || !packed.seek(directory_at)) return false;

    const QByteArray directory = packed.read(directory_size);
    bool sheet_is_whole = false;
    qsizetype at = 0;
    for (quint32 member = 0; member < number_at(end, 10, 2); ++member) {
        if (at + member_record > directory.size() || number_at(directory, at, 4) != 0x02014b50) return false;
        const qint64 packed_size = number_at(directory, at + 20, 4);
        const qint64 unpacked_size = number_at(directory, at + 24, 4);
        const qsizetype name_length = number_at(directory, at + 28, 2);
        const qint64 local_at = number_at(directory, at + 42, 4);
        if (local_at + local_record + packed_size > directory_at) return false;
        if (directory.mid(at + member_record, name_length) == "xl/worksheets/sheet1.xml")
            sheet_is_whole = unpacked_size >= rows;
        at += member_record + name_length + number_at(directory, at + 30, 2) + number_at(directory, at + 32, 2);
    }
    return at == directory.size() && sheet_is_whole && packed.seek(0);
}

QString write_workbook(const DataStore& store, QFile& packed) {
    if (store.row_count() > LXW_ROW_MAX) return QString("一张表格最多只能有 %1 行。").arg(LXW_ROW_MAX);

    QByteArray temporary_folder = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = temporary_folder.data()};
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(packed.fileName()).constData(), &options);
    if (!workbook) return no_temporary_room;

    lxw_format* as_text = workbook_add_format(workbook);
    format_set_num_format(as_text, "@");  // so that a number stays whole also when somebody edits its cell
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (sheet) write_cells(store, sheet, as_text);
    const std::optional<qint64> rows = sheet ? rows_to_pack(*sheet) : std::nullopt;
    // Packing a long sheet is one call of some seconds.
    lxw_error closed = LXW_NO_ERROR;
    keep_painted_while([&] { closed = workbook_close(workbook); });
    if (closed != LXW_NO_ERROR || !rows) return no_temporary_room;
    return is_whole_package(packed, *rows) ? QString() : no_temporary_room;
}

Replacement write_file(const DataStore& store, const QString& path) {
    using enum Replacement::Outcome;
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable()) return {not_written, "文件夹不存在，或者没有写入的权限。"};

    // libxlsxwriter writes only to a name; what it packs there is checked, and then put in place of the file whole.
    QTemporaryFile workbook;
    if (!workbook.open()) return {not_written, no_temporary_room};
    if (QString failure = write_workbook(store, workbook); !failure.isEmpty()) return {not_written, failure};
    Replacement replaced;
    keep_painted_while([&] { replaced = replace_file(path, workbook); });
    return replaced;
}

}  // namespace

bool save_as_spreadsheet(const DataStore& store, const QString& filename) {
    const QString path = filename.isEmpty() ? ask_for_file_name("导出到电子表格", {"Excel 工作簿", "xlsx"}) : filename;
    if (path.isEmpty()) return false;

    const Replacement written = write_file(store, path);
    const QString file = "“" + QDir::toNativeSeparators(path) + "”";
    if (written.outcome == Replacement::Outcome::in_doubt)
        message_box("警告", file + "\r\n" + written.warning, BoxIcon::exclamation);
    if (!written.is_in_place()) message_box("提示", "无法写入" + file + "\r\n" + written.warning, BoxIcon::stop);
    return written.is_written();
}

}  // namespace perivane
