#include "runtime/output/print_job.h"

#include <QBuffer>
#include <QDir>
#include <QLibrary>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "runtime/core/disk.h"
#include "runtime/output/page_range.h"
#include "runtime/output/pagination.h"
#include "runtime/output/printers.h"
#include "runtime/output/save_dialog.h"
#include "runtime/windows/message_box.h"

namespace perivane {
namespace {

constexpr auto job_title = "Perivane";
constexpr qint64 most_pages_unasked = 100;

/// Why a print has failed, for the operator. Nothing when it is done, or was cancelled.
using Failure = std::optional<QString>;

/// What is printed: the pages of the pagination, and how many copies of each.
struct Job {
    const Pagination& pagination;
    std::vector<int> pages;
    int copies;
};

/// Paints all pages of the job, `rounds` times over.
bool paint_pages(QPagedPaintDevice& device, const Job& job, int rounds) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    bool is_first = true;
    for (int round = 0; round < rounds; ++round) {
        for (const int page : job.pages) {
            keep_painted();
            if (!std::exchange(is_first, false) && !device.newPage()) return false;
            job.pagination.paint_page(painter, page);
        }
    }
    return painter.end();
}

/// The pages are made in memory and then written whole: the PDF writer does not tell whether its writes went through.
Failure write_pdf(const Job& job) {
    const QString path = ask_for_file_name("输出为 PDF 文件", {"PDF 文件", "pdf"});
    if (path.isEmpty()) return std::nullopt;

    const Hourglass hourglass;
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter writer(&document);
    writer.setCreator(job_title);
    writer.setPageLayout(job.pagination.paper());
    const QString file = "“" + QDir::toNativeSeparators(path) + "”";
    if (!paint_pages(writer, job, job.copies)) return "无法生成" + file;

    Replacement written;
    keep_painted_while([&] { written = replace_file(path, document.data()); });
    if (written.outcome == Replacement::Outcome::in_doubt)
        message_box("警告", file + "\r\n" + written.warning, BoxIcon::exclamation);
    if (written.is_in_place()) return std::nullopt;
    return "无法写入" + file + "\r\n" + written.warning;
}

/// Qt hands a job to CUPS without looking at the answer, so a refused one would pass for printed.
bool spooler_refused_job() {
    constexpr int first_error_status = 0x0400;
    const auto last_status = reinterpret_cast<int (*)()>(QLibrary::resolve("cups", 2, "cupsLastError"));
    return last_status && last_status() >= first_error_status;
}

Failure send_to_printer(const Job& job, const QString& name) {
    const Hourglass hourglass;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) return "找不到打印机“" + name + "”";

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(job_title);
    printer.setFullPage(true);
    printer.setPageSize(job.pagination.paper().pageSize());
    printer.setPageOrientation(job.pagination.paper().orientation());
    const bool makes_copies = printer.supportsMultipleCopies();
    printer.setCopyCount(makes_copies ? job.copies : 1);
    printer.setCollateCopies(true);
    if (paint_pages(printer, job, makes_copies ? 1 : job.copies) && !spooler_refused_job()) return std::nullopt;
    return "打印机“" + name + "”没有接受打印任务";
}

/// A slip in the zoom or the copies can ask for a box of paper.
bool length_is_wanted(const Job& job) {
    const qint64 pages = std::ssize(job.pages) * job.copies;
    return pages <= most_pages_unasked ||
           ask_yes_no("提示", QString("共有 %1 页，确实要打印吗?").arg(pages), Answer::no);
}

Failure try_to_print(const DataStore& store) {
    const std::optional<PrinterSetup> setup = default_printer();
    if (!setup) return "没有可用的打印机";

    const Pagination pagination(store);
    if (pagination.page_count() == 0) return Pagination::no_room;

    const PrintSettings& settings = store.definition().print;
    const auto pages = pages_in_range(settings.page_range, pagination.page_count());
    if (!pages) return "打印范围不正确，请填写页码，例如 1-3,5；不填表示全部页";
    if (pages->empty()) return QString("打印范围内没有内容，一共只有 %1 页").arg(pagination.page_count());

    const Job job{pagination, *pages, std::max(settings.copies, 1)};
    if (!length_is_wanted(job)) return std::nullopt;
    return setup->printer.writes_file ? write_pdf(job) : send_to_printer(job, setup->printer.name);
}

}  // namespace

void print_rows(const DataStore& store) {
    if (const Failure failure = try_to_print(store)) message_box("错误", "打印失败\r\n" + *failure, BoxIcon::stop);
}

}  // namespace perivane
