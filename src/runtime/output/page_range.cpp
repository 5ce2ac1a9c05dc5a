/*
 * Turns a typed page range into page numbers: pages_in_range() splits the text at commas, has
 * read_span() parse the pieces, and keeps the pages that lie in a span.
 */
#include "runtime/output/page_range.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace perivane {
namespace {

/// Pages from `first` to `last`, counted from 1.
struct Span {
    int first = 1;
    int last = std::numeric_limits<int>::max();
};

/// "5", "2-4", "3-" or "-6".
std::optional<Span> read_span(const QString& text) {
    // Nine digits at most, so that toInt() cannot overflow.
    static const QRegularExpression form(R"(\A\s*(\d{1,9})?\s*(?:([-~—])\s*(\d{1,9})?\s*)?\z)");
    const auto match = form.match(text);
    // A dash alone fits the pattern too, but names no page.
    if (!match.hasCaptured(1) && !match.hasCaptured(3)) return std::nullopt;

    Span span;
    if (match.hasCaptured(1)) span.first = match.capturedView(1).toInt();
    if (match.hasCaptured(3)) span.last = match.capturedView(3).toInt();
    // Without a dash the number is both ends; "3-" keeps the open end.
    if (!match.hasCaptured(2)) span.last = span.first;
    return span.first >= 1 && span.first <= span.last ? std::optional(span) : std::nullopt;
}

}  // namespace

std::optional<std::vector<int>> pages_in_range(const QString& range, int page_count) {
    // A Chinese input method types wide digits and commas.
    const QString plain = range.normalized(QString::NormalizationForm_KC).replace("、", ",").trimmed();
    std::vector<Span> spans;
    if (plain.isEmpty()) spans.emplace_back();
    for (const QString& text : plain.split(',', Qt::SkipEmptyParts)) {
        const std::optional<Span> span = read_span(text);
        if (!span) return std::nullopt;
        spans.push_back(*span);
    }

    std::vector<int> pages;
    // Going through the pages, not the spans, merges overlaps: "4-,2-5" of 6 pages gives 2 to 6.
    for (int page = 1; page <= page_count; ++page) {
        if (std::ranges::any_of(spans, [&](const Span& span) { return page >= span.first && page <= span.last; }))
            pages.push_back(page);
    }
    return pages;
}

}  // namespace perivane
