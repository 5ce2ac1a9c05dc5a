#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "runtime/core/date_time.h"
#include "runtime/core/decimal.h"

namespace perivane {

/// What a cell or a bound parameter holds: nothing (null), a number, a text or a moment.
///
/// The readers convert where that makes sense and read null as "", 0 or no moment; ask `is_null` where it matters.
class Value {
public:
    using Content = std::variant<std::monostate, std::int64_t, Decimal, double, QString, DateTime>;

    // NOLINTBEGIN(google-explicit-constructor): values are written in braces, as the parameters of a statement
    Value() = default;
    Value(std::integral auto number) : content_(static_cast<std::int64_t>(number)) {}
    Value(Decimal number) : content_(number) {}
    Value(double number) : content_(number) {}
    Value(QString text) : content_(std::move(text)) {}
    Value(const char* text) : content_(QString(text)) {}
    Value(DateTime moment) : content_(moment) {}
    Value(QDate date) : content_(DateTime(date)) {}
    template <class T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}
    // NOLINTEND(google-explicit-constructor)

    bool is_null() const { return std::holds_alternative<std::monostate>(content_); }
    const Content& content() const { return content_; }

    QString text() const;
    /// Cut towards zero.
    std::int64_t integer() const;
    Decimal decimal() const;
    double number() const;
    std::optional<DateTime> date_time() const;

    /// Equal in kind and content; null equals null.
    bool operator==(const Value&) const = default;

private:
    Content content_;
};

using Values = std::vector<Value>;

}  // namespace perivane
