#pragma once

#include <QPageLayout>
#include <QStringList>
#include <optional>
#include <vector>

namespace perivane {

/// A place to print to. A paper is known by its Windows code, `QPageSize::windowsId`: 9 is A4.
struct Printer {
    QString name;
    QList<QPageSize> papers;  ///< one for each code
    QPageSize own_paper{QPageSize::A4};
    bool writes_file = false;

    /// Nothing when the printer does not take that paper.
    std::optional<QPageSize> paper(int code) const;
};

/// The destination that writes a PDF file, so that a machine without a printer can print too.
Printer pdf_printer();

/// Asks the machine anew. The functions below go by what was found then, since asking can take a while.
void look_for_printers();
/// The PDF destination and the machine's printers.
QStringList printer_names();

/// The printer that the program prints to, as the operator has set it up.
struct PrinterSetup {
    Printer printer;
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

/// The one that was chosen last; when that is gone, the desktop's default, else the first. Nothing without any printer.
std::optional<PrinterSetup> default_printer();

// The choices are remembered in the shop folder, and the desktop's own settings stay as they are. Each is false, and
// changes nothing, when the choice is not on offer or cannot be stored.
bool choose_printer(const QString& name);
bool choose_paper(int code);
bool choose_orientation(QPageLayout::Orientation orientation);

/// Takes the place of all printers, the PDF destination included, for tests.
void substitute_printers(std::vector<Printer> printers);

}  // namespace perivane
