#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace perivane {

/// What a date field reads as while it is empty.
inline QDate empty_date() {
    return {1900, 1, 1};
}

/// A moment on the shop's wall clock, to the second. It knows no time zone, so no hour is ever skipped or doubled.
class DateTime {
public:
    DateTime(QDate date, QTime time = QTime(0, 0))  // NOLINT(google-explicit-constructor): a day is its first moment
        : seconds_(date.toJulianDay() * seconds_a_day + time.msecsSinceStartOfDay() / 1000) {}

    static DateTime from_seconds(std::int64_t seconds) { return DateTime(seconds); }
    /// Reads what a person types: "20240305", "2024-3-5", "2024年03月05日", each with or without a time of day.
    static std::optional<DateTime> parse(const QString& text);
    /// Reads a text from the database; quick for the form that `to_string` writes.
    static std::optional<DateTime> from_stored(std::string_view text);

    QDate date() const { return QDate::fromJulianDay(seconds_ / seconds_a_day); }
    QTime time() const { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(seconds_ % seconds_a_day) * 1000); }
    std::int64_t seconds() const { return seconds_; }

    /// "YYYY-MM-DD HH:MM:SS", the form in which the database holds dates.
    QString to_string() const;

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t seconds_a_day = 86'400;

    explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}

    std::int64_t seconds_;
};

/// Fills "yyyy", "mm" and "dd" of `pattern`; everything else in it stands for itself.
QString format_date(QDate date, const QString& pattern = "yyyy-mm-dd");

}  // namespace perivane
