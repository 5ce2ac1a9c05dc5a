/*
 * Keeps one catalogue of printers in memory and the operator's choices in a profile. The names are
 * fetched together, but a printer is described only when it is first needed. The choices are not
 * cached: `default_printer` reads them anew at each call and matches them against the catalogue,
 * so one that no longer fits gives way to a fallback. Paper and orientation are stored for each
 * printer by itself.
 */
#include "runtime/output/printers.h"

#include <QPrinterInfo>
#include <algorithm>
#include <map>

#include "runtime/core/profile.h"

namespace perivane {
namespace {

constexpr auto choices_file = "printers.ini";
constexpr auto default_section = "default";
constexpr auto printer_key = "printer";
constexpr auto paper_key = "paper";
constexpr auto orientation_key = "orientation";
constexpr auto landscape_value = "landscape";

// The prefix keeps a printer that is itself called "default" apart from the section that names the
// chosen one.
QString section_of(const Printer& printer) {
    return "printer " + printer.name;
}

/// What is known of the printers.
struct Catalogue {
    QStringList names;
    QString desktop_default;
    std::map<QString, Printer> described;  // when first needed, since a printer on the network may be slow to answer
    // Not told from the names, since a substituted list may be empty.
    bool looked = false;
    bool substituted = false;
};

Catalogue& catalogue() {
    static Catalogue known;
    return known;
}

Printer describe(const QString& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    Printer printer{.name = name};
    // Otherwise the A4 of the struct's initialiser stays.
    if (info.defaultPageSize().isValid()) printer.own_paper = info.defaultPageSize();
    for (const QPageSize& offered : info.supportedPageSizes()) {
        // Drivers list a paper several times, with borders and without, and some that have no code.
        const QPageSize standard(offered.id());
        // Two entries for A4 both have code 9, so the second finds the first in the list and is
        // left out.
        if (standard.windowsId() > 0 && !printer.paper(standard.windowsId())) printer.papers << standard;
    }
    std::ranges::sort(printer.papers, {}, [](const QPageSize& paper) { return paper.windowsId(); });
    return printer;
}

const Printer& printer_called(const QString& name) {
    // A map keeps its entries in place as others are added, so the reference returned here holds
    // until the catalogue itself is replaced.
    const auto [entry, is_new] = catalogue().described.try_emplace(name);
    if (is_new) entry->second = describe(name);
    return entry->second;
}

}  // namespace

std::optional<QPageSize> Printer::paper(int code) const {
    const auto found = std::ranges::find(papers, code, [](const QPageSize& paper) { return paper.windowsId(); });
    return found == papers.end() ? std::nullopt : std::optional(*found);
}

Printer pdf_printer() {
    Printer printer{.name = "输出为 PDF 文件", .writes_file = true};
    for (const auto id :
         {QPageSize::Letter, QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::JisB4, QPageSize::JisB5}) {
        printer.papers << QPageSize(id);
    }
    return printer;
}

void look_for_printers() {
    if (catalogue().substituted) return;
    const Printer pdf = pdf_printer();
    const QStringList machines = QPrinterInfo::availablePrinterNames();
    // A single printer is the default without asking, and with none the name stays empty.
    const QString desktop_default = machines.size() > 1 ? QPrinterInfo::defaultPrinterName() : QString();
    // Replacing the whole catalogue also drops the old descriptions, so each printer is asked
    // again. The PDF destination is described here because `QPrinterInfo` does not know it.
    catalogue() = {.names = QStringList{pdf.name} + machines,
                   .desktop_default = desktop_default.isEmpty() ? machines.value(0) : desktop_default,
                   .described = {{pdf.name, pdf}},
                   .looked = true};
}

QStringList printer_names() {
    if (!catalogue().looked) look_for_printers();
    return catalogue().names;
}

std::optional<PrinterSetup> default_printer() {
    const QStringList names = printer_names();
    if (names.isEmpty()) return std::nullopt;

    const Profile choices = Profile::read(choices_file).value_or(Profile());
    QString name = choices.value(default_section, printer_key).value_or("");
    // If the stored printer is gone, the desktop's default is taken. On a machine without printers
    // that is empty, and the first name, the PDF destination, is used.
    if (!names.contains(name)) name = catalogue().desktop_default;
    const Printer& printer = printer_called(names.contains(name) ? name : names.first());

    const auto chosen = [&](const char* key) { return choices.value(section_of(printer), key).value_or(""); };
    // A missing paper reads as code 0, which `describe` never lists, so the printer's own paper is
    // taken. Any orientation but the stored word for landscape counts as portrait.
    return PrinterSetup{printer, printer.paper(chosen(paper_key).toInt()).value_or(printer.own_paper),
                        chosen(orientation_key) == landscape_value ? QPageLayout::Landscape : QPageLayout::Portrait};
}

bool choose_printer(const QString& name) {
    return printer_names().contains(name) && set_profile_string(choices_file, default_section, printer_key, name);
}

bool choose_paper(int code) {
    // The paper belongs to the printer in force now, even when that is a fallback for the one
    // chosen.
    const std::optional<PrinterSetup> setup = default_printer();
    return setup && setup->printer.paper(code) &&
           set_profile_string(choices_file, section_of(setup->printer), paper_key, QString::number(code));
}

bool choose_orientation(QPageLayout::Orientation orientation) {
    const std::optional<PrinterSetup> setup = default_printer();
    return setup && set_profile_string(choices_file, section_of(setup->printer), orientation_key,
                                       orientation == QPageLayout::Landscape ? landscape_value : "portrait");
}

void substitute_printers(std::vector<Printer> printers) {
    catalogue() = {.looked = true, .substituted = true};
    for (Printer& printer : printers) {
        // The name is copied before the move below takes it out of `printer`.
        catalogue().names << printer.name;
        catalogue().described[catalogue().names.last()] = std::move(printer);
    }
}

}  // namespace perivane
