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

char16_t ascii_lower(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

/// Case folding keeps every character in its plane, so the same text in any case takes as many units of UTF-16 or
/// Latin-1, and its characters stand at the same places. Names are ASCII, which is compared here, a unit at a time:
/// a name looked up among many is told apart from the others at once. Qt compares all else.
template <class Left, class Right>
bool equal_folded(Left left, Right right) {
    if constexpr (!std::is_same_v<Left, QUtf8StringView> && !std::is_same_v<Right, QUtf8StringView>) {
        if (left.size() != right.size()) return false;
        qsizetype at = 0;
        for (; at < left.size(); ++at) {
            const char16_t left_unit = QChar(left[at]).unicode();
            const char16_t right_unit = QChar(right[at]).unicode();
            if (left_unit >= 0x80 || right_unit >= 0x80) break;
            if (ascii_lower(left_unit) != ascii_lower(right_unit)) return false;
        }
        if (at == left.size()) return true;
    }
    return QAnyStringView::compare(left, right, Qt::CaseInsensitive) == 0;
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
    return left.visit([&](auto left_text) {
        return right.visit([&](auto right_text) { return equal_folded(left_text, right_text); });
    });
}

}  // namespace perivane
