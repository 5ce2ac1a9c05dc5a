#pragma once

#include "runtime/core/object.h"

namespace perivane::printing {

/// Reads and changes the default printer and its set-up, for the print dialogs. Making one looks for the printers anew.
///
/// A result greater than 0 means success. In a list, every entry is followed by ";".
class n_powerprinter final : public Object {
public:
    /// A grid's print settings count these the other way round.
    enum Orientation { portrait = 1, landscape = 2 };

    n_powerprinter();

    QString of_getprinterlist() const;
    /// "No printer defined" when there is none.
    QString of_getdefaultprintername() const;
    int of_setdefaultprinter(const QString& as_printername);

    int of_getprinterorientation(int& ai_prnorientation) const;
    /// -2 for what is no `Orientation`.
    int of_setprinterorientation(int ai_orient);

    /// Each entry is a paper's code, a blank and its name.
    QString of_getsupportedpapersizelist() const;
    int of_getpapersize(int& ai_size) const;
    int of_setpapersize(int ai_size);
};

/// The entries of such a list. What follows the last ";" is none.
QStringList list_entries(const QString& list);
/// The code at the start of an entry of the paper list; 0 when there is none.
int paper_code(const QString& entry);

}  // namespace perivane::printing
