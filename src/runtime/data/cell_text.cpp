/*
 * Turns values into display text and typed text back into values. `read_typed` gives a value, a
 * null for blank input, or a refusal with a message; integers and amounts go on to
 * `read_exact_number`, which also checks the range.
 */
#include "runtime/data/cell_text.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace perivane {
namespace {

// The limit is 999,999,999.99 in either direction.
constexpr Decimal largest_amount = Decimal::from_hundredths(99'999'999'999);
constexpr Decimal largest_integer{std::numeric_limits<std::int32_t>::max()};
constexpr Decimal smallest_integer{std::numeric_limits<std::int32_t>::min()};

TypedValue refused(const char* reason) {
    return {{}, reason};
}

TypedValue read_exact_number(const QString& text, bool whole) {
    // Tells a number too long to parse from malformed input, so that the user gets the fitting
    // message.
    static const QRegularExpression many_digits(R"(\A[+-]?\d{16})");
    const auto number = Decimal::parse(text);
    if (!number && text.contains(many_digits)) return refused("数字太大。");
    if (!number || (whole && !number->is_whole()))
        return refused(whole ? "请输入整数。" : "请输入金额，最多两位小数。");
    if (*number > (whole ? largest_integer : largest_amount) ||
        *number < (whole ? smallest_integer : -largest_amount)) {
        return refused("数字太大。");
    }
    return {whole ? Value(number->whole()) : Value(*number)};
}

}  // namespace

QString format_value(const Value& value, const QString& format) {
    const auto* moment = std::get_if<DateTime>(&value.content());
    if (!moment) return value.text();
    if (format.contains(u"yyyy")) return format_date(moment->date(), format);
    // Without a year in the format, a moment at midnight shows as a date alone.
    return moment->time() == QTime(0, 0) ? format_date(moment->date()) : moment->to_string();
}

// Text columns take the input exactly as typed, blanks included. For the others, normalising comes
// before the replacement, because it turns full-width digits into plain ones but leaves "。" as it
// is: "１２。５" becomes "12.5".
TypedValue read_typed(const QString& text, DataType type) {
    if (type.kind == DataType::text) return {text.isEmpty() ? Value() : Value(text)};

    // A Chinese input method types digits and points in their full-width forms.
    const QString plain = text.normalized(QString::NormalizationForm_KC).replace("。", ".").trimmed();
    if (plain.isEmpty()) return {};
    if (type.is_date()) {
        const auto moment = DateTime::parse(plain);
        return moment ? TypedValue{*moment} : refused("请输入有效的日期，例如 2024-03-05。");
    }
    if (type.kind == DataType::number) {
        bool is_number = false;
        const double number = plain.toDouble(&is_number);
        return is_number && std::isfinite(number) ? TypedValue{number} : refused("请输入数字。");
    }
    return read_exact_number(plain, type.kind == DataType::integer);
}

}  // namespace perivane
