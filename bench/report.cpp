/*
 * Turns measured results into a Markdown table for reading or a JSON list for other programs. Both
 * outputs take their ratio, limit, target text and verdict from the same helpers, so they cannot
 * disagree on these; the table rounds its figures and the JSON keeps them whole. A figure that was
 * not measured stays empty all the way through and ends as a blank cell or a JSON null.
 */
#include "report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace perivane::bench {
namespace {

using Figure = std::optional<double>;

// An empty optional compares lower than 0, so the one test rules out both a missing bare figure
// and a division by zero.
Figure ratio(const Result& result) {
    const Figure bare = result.sample.bare;
    return bare > 0 ? Figure(result.sample.value / *bare) : std::nullopt;
}

/// The lower of the target's limits; nothing when all that it asks for needs the other shop.
Figure limit(const Result& result) {
    const Target& target = result.action.target;
    std::vector<double> limits;
    // With factor 2, bare 10 and allowance 16 this limit is 36. If growth is 1.5 and the small
    // shop took 20, the second limit is 30, and 30 is returned.
    if (target.factor > 0 || target.allowance)
        limits.push_back(target.factor * result.sample.bare.value_or(0) + target.allowance.value_or(0));
    if (target.growth && result.in_small_shop) limits.push_back(*target.growth * *result.in_small_shop);
    return limits.empty() ? std::nullopt : Figure(std::ranges::min(limits));
}

QString verdict(const Result& result) {
    // Compares unrounded figures, and a value equal to the limit is met. So 30.04 against 30 is
    // MISSED although the table shows 30.0 for both.
    const Figure most = limit(result);
    return !most ? "" : result.sample.value <= *most ? "met" : "MISSED";
}

/// Such as "2 × bare + 16; 1.5 × small".
QString target_text(const Target& target) {
    QStringList terms;
    if (target.factor > 0) terms << (target.factor == 1 ? "bare" : QString("%1 × bare").arg(target.factor));
    if (target.allowance) terms << QString::number(*target.allowance);

    QStringList limits;
    if (!terms.isEmpty()) limits << terms.join(" + ");
    if (target.growth) limits << QString("%1 × small").arg(*target.growth);
    return limits.join("; ");
}

QString rounded(Figure figure) {
    if (!figure) return {};
    // The size before rounding picks the decimals: 123.4 gives "123", 12.34 gives "12.3", 0.256
    // gives "0.26", and 99.96 gives "100.0".
    return QString::number(*figure, 'f', *figure == 0 || *figure >= 100 ? 0 : *figure >= 1 ? 1 : 2);
}

QString table_line(const QStringList& cells) {
    return "| " + cells.join(" | ") + " |\n";
}

QJsonValue to_json(Figure figure) {
    // A default QJsonValue is null, so the key stays in the object.
    return figure ? QJsonValue(*figure) : QJsonValue();
}

}  // namespace

QString markdown_table(const std::vector<Result>& results) {
    // The header, the alignment row and the result lines must keep the same ten cells in the same
    // order; only their position ties them together.
    QString table = table_line({"action", "unit", "measured", "bare", "ratio", "small", "target", "limit", "verdict",
                                "resident MB"}) +
                    table_line({"---", "---", "--:", "--:", "--:", "--:", "---", "--:", "---", "--:"});
    for (const Result& result : results) {
        table += table_line({result.action.name, result.action.unit, rounded(result.sample.value),
                             rounded(result.sample.bare), rounded(ratio(result)), rounded(result.in_small_shop),
                             target_text(result.action.target), rounded(limit(result)), verdict(result),
                             QString::number(result.resident_mb, 'f', 0)});
    }
    return table;
}

QString json_list(const std::vector<Result>& results) {
    QJsonArray list;
    for (const Result& result : results) {
        // QJsonObject sorts its keys, so the order written here does not show in the output.
        list << QJsonObject{
            {"action", result.action.name},
            {"unit", result.action.unit},
            {"measured", result.sample.value},
            {"bare", to_json(result.sample.bare)},
            {"ratio", to_json(ratio(result))},
            {"small", to_json(result.in_small_shop)},
            {"target", target_text(result.action.target)},
            {"limit", to_json(limit(result))},
            {"verdict", verdict(result)},
            {"resident_mb", result.resident_mb},
        };
    }
    return QJsonDocument(list).toJson();
}

}  // namespace perivane::bench
