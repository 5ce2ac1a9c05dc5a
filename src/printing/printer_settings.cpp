/*
 * Turns what the runtime knows of the default printer into strings and `int` codes, and passes
 * changes on to its `choose_` functions. The class keeps no copy: name, orientation and paper are
 * asked for anew at each call. The two functions at the end take apart the lists that
 * `join_entries` builds, so the form of an entry must change in both places.
 */
#include "printing/printer_settings.h"

#include "runtime/core/text.h"
#include "runtime/output/printers.h"

namespace perivane::printing {
namespace {

// The longest answers, in bytes.
constexpr int printer_list_size = 1050;
constexpr int printer_name_size = 255;
constexpr int paper_list_size = 6000;

constexpr int no_such_orientation = -2;

/// As many whole entries as fit, without those that would be read back as two.
QString join_entries(const QStringList& entries, int size) {
    QString list;
    for (const QString& entry : entries) {
        // The strict `<` leaves a byte for the ";": after 1040 bytes, an entry of 9 still fits
        // into 1050 and one of 10 is skipped. A shorter entry further on may still get in.
        if (!entry.contains(';') && gbk_length(list) + gbk_length(entry) < size) list += entry + ';';
    }
    return trim_blanks(list);
}

}  // namespace

n_powerprinter::n_powerprinter() {
    look_for_printers();
}

QString n_powerprinter::of_getprinterlist() const {
    return join_entries(printer_names(), printer_list_size);
}

QString n_powerprinter::of_getdefaultprintername() const {
    const auto setup = default_printer();
    return setup ? trim_blanks(gbk_left(setup->printer.name, printer_name_size)) : "No printer defined";
}

int n_powerprinter::of_setdefaultprinter(const QString& as_printername) {
    return choose_printer(as_printername);
}

int n_powerprinter::of_getprinterorientation(int& ai_prnorientation) const {
    const auto setup = default_printer();
    // Without a default printer the argument keeps the caller's value and the result is 0.
    if (setup) ai_prnorientation = setup->orientation == QPageLayout::Portrait ? portrait : landscape;
    return setup.has_value();
}

int n_powerprinter::of_setprinterorientation(int ai_orient) {
    if (ai_orient != portrait && ai_orient != landscape) return no_such_orientation;
    return choose_orientation(ai_orient == portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

QString n_powerprinter::of_getsupportedpapersizelist() const {
    const auto setup = default_printer();
    if (!setup) return {};
    QStringList entries;
    for (const QPageSize& paper : setup->printer.papers)
        entries << QString("%1 %2").arg(paper.windowsId()).arg(paper.name());
    return join_entries(entries, paper_list_size);
}

int n_powerprinter::of_getpapersize(int& ai_size) const {
    const auto setup = default_printer();
    if (setup) ai_size = setup->paper.windowsId();
    return setup.has_value();
}

int n_powerprinter::of_setpapersize(int ai_size) {
    return choose_paper(ai_size);
}

QStringList list_entries(const QString& list) {
    QStringList entries = list.split(';');
    // "a;b;" splits into "a", "b" and an empty rest. An empty list splits into one empty part, so
    // there is always one to remove.
    entries.removeLast();
    return entries;
}

int paper_code(const QString& entry) {
    // "9 A4" is cut to "9 ", which reads as 9. Without a blank, `indexOf` gives -1, nothing is
    // left to read and the result is 0.
    return entry.left(entry.indexOf(' ') + 1).toInt();
}

}  // namespace perivane::printing
