/*
 * Converts the held alternative on demand. `integer` falls back on `decimal`, which falls back on
 * `number`, so a text reaches either by way of a double.
 */
#include "runtime/core/value.h"

namespace perivane {

QString Value::text() const {
    if (const auto* text = std::get_if<QString>(&content_)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&content_)) return QString::number(*whole);
    if (const auto* exact = std::get_if<Decimal>(&content_)) return exact->to_string();
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 reads as 0.3.
    if (const auto* real = std::get_if<double>(&content_)) return QString::number(*real, 'g', 15);
    if (const auto* moment = std::get_if<DateTime>(&content_)) return moment->to_string();
    return {};
}

std::int64_t Value::integer() const {
    // A whole number is returned directly, since a double holds every integer only up to 2^53.
    const auto* whole = std::get_if<std::int64_t>(&content_);
    return whole ? *whole : decimal().whole();
}

Decimal Value::decimal() const {
    const auto* exact = std::get_if<Decimal>(&content_);
    return exact ? *exact : Decimal::from_double(number());
}

double Value::number() const {
    if (const auto* whole = std::get_if<std::int64_t>(&content_)) return static_cast<double>(*whole);
    if (const auto* exact = std::get_if<Decimal>(&content_)) return exact->to_double();
    if (const auto* real = std::get_if<double>(&content_)) return *real;
    if (const auto* text = std::get_if<QString>(&content_)) return text->toDouble();
    return 0;
}

std::optional<DateTime> Value::date_time() const {
    if (const auto* moment = std::get_if<DateTime>(&content_)) return *moment;
    if (const auto* text = std::get_if<QString>(&content_)) return DateTime::parse(*text);
    return std::nullopt;
}

}  // namespace perivane
