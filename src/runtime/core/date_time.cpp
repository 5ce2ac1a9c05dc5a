/*
 * Converts between moments and text. Both readers end in `moment_if_valid`, so a text of the right
 * form with an impossible date or time gives nothing; `from_stored` checks one fixed form by hand
 * and leaves all others to the regular expression in `parse`.
 */
#include "runtime/core/date_time.h"

#include <QRegularExpression>

namespace perivane {
namespace {

QString padded(int number, int digits) {
    return QString::number(number).rightJustified(digits, '0');
}

/// Writes `number` over the letters of `field`, in place: a long list formats a date for each row.
void write_digits(QString& text, QStringView field, int number) {
    // Only the first occurrence is filled, from its last letter backwards: 3 over "mm" writes '3',
    // then '0'. Digits beyond the field's width are dropped.
    const qsizetype start = text.indexOf(field);
    if (start < 0) return;
    for (qsizetype at = start + field.size(); at-- > start; number /= 10) text[at] = QChar('0' + number % 10);
}

std::optional<DateTime> moment_if_valid(QDate date, QTime time) {
    if (!date.isValid() || date.year() < 1 || !time.isValid()) return std::nullopt;
    return DateTime(date, time);
}

}  // namespace

std::optional<DateTime> DateTime::parse(const QString& text) {
    // The branch reset `(?|` gives both date forms the groups 1 to 3, so the time is in groups 4
    // to 6 either way.
    static const QRegularExpression form(R"(\A\s*(?|(\d{4})(\d\d)(\d\d)|(\d{4})[-/.年](\d\d?)[-/.月](\d\d?)日?))"
                                         R"((?:[ T]+(\d\d?):(\d\d?)(?::(\d\d?))?)?\s*\z)");
    const auto match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    // Groups that took no part read as 0, so a date alone means midnight and "14:07" means
    // 14:07:00.
    return moment_if_valid({number(1), number(2), number(3)}, {number(4), number(5), number(6)});
}

std::optional<DateTime> DateTime::from_stored(std::string_view text) {
    constexpr std::string_view form = "0000-00-00 00:00:00";
    // Equal sizes are required first, which keeps `text[i]` within bounds.
    bool has_form = text.size() == form.size();
    for (std::size_t i = 0; has_form && i < form.size(); ++i) {
        has_form = form[i] == '0' ? text[i] >= '0' && text[i] <= '9' : text[i] == form[i];
    }
    if (!has_form) return parse(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));

    const auto pair = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    // In "2024-03-05 14:07:09", the pairs at 0 and 2 are 20 and 24, which make 2024; the other
    // offsets skip the separators.
    return moment_if_valid({pair(0) * 100 + pair(2), pair(5), pair(8)}, {pair(11), pair(14), pair(17)});
}

QString DateTime::to_string() const {
    const QTime clock = time();
    return format_date(date()) + ' ' + padded(clock.hour(), 2) + ':' + padded(clock.minute(), 2) + ':' +
           padded(clock.second(), 2);
}

QString format_date(QDate date, const QString& pattern) {
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    QString text = pattern;
    write_digits(text, u"yyyy", year);
    write_digits(text, u"mm", month);
    write_digits(text, u"dd", day);
    return text;
}

}  // namespace perivane
