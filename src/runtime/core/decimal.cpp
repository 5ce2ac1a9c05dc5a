/*
 * Converts two-decimal amounts from and to doubles and text, and scales them by a ratio, with all
 * results held as whole hundredths.
 */
#include "runtime/core/decimal.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace perivane {
namespace {

/// Far beyond any amount, and small enough that adding a few of them cannot overflow.
constexpr std::int64_t most_hundredths = 1'000'000'000'000'000'000;

}  // namespace

Decimal Decimal::from_double(double number) {
    // NaN becomes zero. Other numbers are clamped before rounding, because `llround` has no
    // defined result outside its range.
    if (std::isnan(number)) return {};
    constexpr auto limit = static_cast<double>(most_hundredths);
    return from_hundredths(std::llround(std::clamp(number * 100, -limit, limit)));
}

std::optional<Decimal> Decimal::parse(const QString& text) {
    // At most 15 whole digits pass, so the hundredths fit in 64 bits. Past the second decimal only
    // zeros may follow: "12.500" is read, "12.505" is not.
    static const QRegularExpression form(R"(\A([+-]?)(\d{0,15}|\d{1,3}(?:,\d{3}){1,4})(?:\.(\d{0,2})0*)?\z)");
    const auto match = form.match(text);
    // Every part of the form is optional, so "", "-" and "." match too and are turned away here.
    if (!match.hasMatch() || match.capturedLength(2) + match.capturedLength(3) == 0) return std::nullopt;

    const std::int64_t size =
        match.captured(2).remove(',').toLongLong() * 100 + match.captured(3).leftJustified(2, '0').toInt();
    return from_hundredths(match.captured(1) == "-" ? -size : size);
}

QString Decimal::to_string() const {
    // The sign is written apart, since -50 / 100 is 0 and would lose it: -50 gives "-0.50".
    const std::int64_t size = std::abs(hundredths_);
    return (hundredths_ < 0 ? "-" : "") + QString::number(size / 100) + (size % 100 < 10 ? ".0" : ".") +
           QString::number(size % 100);
}

Decimal Decimal::scaled(Decimal numerator, Decimal denominator) const {
    using Wide = __int128_t;
    const auto size_of = [](Wide number) { return number < 0 ? -number : number; };
    // The product of two 64-bit numbers may need 128 bits.
    const Wide product = Wide{hundredths_} * numerator.hundredths_;
    const Wide divisor = size_of(denominator.hundredths_);
    // Adding half the divisor rounds halves up on the sizes: 1.00 × 1.00 ÷ 8.00 is (20000 + 800) /
    // 1600 = 13, so 0.13.
    const auto size =
        static_cast<std::int64_t>(std::min<Wide>((2 * size_of(product) + divisor) / (2 * divisor), most_hundredths));
    return from_hundredths((product < 0) != (denominator.hundredths_ < 0) ? -size : size);
}

}  // namespace perivane
