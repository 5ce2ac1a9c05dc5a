#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace perivane {

/// An exact number with two decimals: money in memory. Sums of these never grow a floating-point tail.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr explicit Decimal(std::int64_t whole) : hundredths_(whole * 100) {}

    static constexpr Decimal from_hundredths(std::int64_t hundredths) {
        Decimal result;
        result.hundredths_ = hundredths;
        return result;
    }
    /// The nearest hundredth; halves go away from zero.
    static Decimal from_double(double number);
    /// Reads "12", "-3.5" or "1,200.00". Nothing for any other text, and for digits that would be lost.
    static std::optional<Decimal> parse(const QString& text);

    constexpr std::int64_t hundredths() const { return hundredths_; }
    constexpr bool is_whole() const { return hundredths_ % 100 == 0; }
    /// Cut towards zero.
    constexpr std::int64_t whole() const { return hundredths_ / 100; }
    double to_double() const { return static_cast<double>(hundredths_) / 100; }
    /// Always with both decimals: "12.50".
    QString to_string() const;

    /// This × `numerator` ÷ `denominator`, rounded once, halves away from zero. `denominator` must not be 0.
    Decimal scaled(Decimal numerator, Decimal denominator) const;

    constexpr Decimal operator-() const { return from_hundredths(-hundredths_); }
    constexpr Decimal operator+(Decimal other) const { return from_hundredths(hundredths_ + other.hundredths_); }
    constexpr Decimal operator-(Decimal other) const { return from_hundredths(hundredths_ - other.hundredths_); }
    constexpr Decimal& operator+=(Decimal other) { return *this = *this + other; }
    constexpr auto operator<=>(const Decimal&) const = default;

private:
    std::int64_t hundredths_ = 0;
};

}  // namespace perivane
