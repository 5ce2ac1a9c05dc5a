#include "runtime/core/text.h"

#include <type_traits>

namespace perivane {
namespace {

/// The bytes of the character that begins with `unit`. One beyond the basic plane is not in GBK at all and counts
/// as the four bytes that its successor GB18030 gives it; the second half of such a pair adds nothing.
int gbk_bytes(QChar unit) {
    if (unit.unicode() < 0x80) return 1;
    if (unit.isLowSurrogate()) return 0;
    return unit.isHighSurrogate() ? 4 : 2;
}

bool is_utf8(QAnyStringView text) {
    return text.visit([](auto view) { return std::is_same_v<decltype(view), QUtf8StringView>; });
}

}  // namespace

int gbk_length(QStringView text) {
    int bytes = 0;
    for (const QChar unit : text) bytes += gbk_bytes(unit);
    return bytes;
}

QString gbk_left(const QString& text, int bytes) {
    qsizetype end = 0;
    while (end < text.size() && (bytes -= gbk_bytes(text[end])) >= 0) ++end;
    return text.left(end);
}

QString trim_blanks(const QString& text) {
    QStringView rest(text);
    while (rest.startsWith(' ')) rest = rest.sliced(1);
    while (rest.endsWith(' ')) rest.chop(1);
    return rest.toString();
}

bool equal_ignoring_case(QAnyStringView left, QAnyStringView right) {
    // Case folding keeps every character in its plane, so the same text in any case takes as many units of UTF-16 or
    // Latin-1: a name, looked up among many, is told apart from those of another length at once.
    if (!is_utf8(left) && !is_utf8(right) && left.size() != right.size()) return false;
    return QAnyStringView::compare(left, right, Qt::CaseInsensitive) == 0;
}

}  // namespace perivane
