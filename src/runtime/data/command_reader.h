#pragma once

#include <QString>
#include <optional>

namespace perivane {

/// Reads the text of a `modify` piece by piece, passing over the blanks between the pieces.
class CommandReader {
public:
    explicit CommandReader(QString text) : text_(std::move(text)) {}

    bool at_end();
    qsizetype position() const { return position_; }

    /// Up to the next blank, bracket or "="; empty when one of these comes next.
    QString word();
    /// Takes `mark` if it comes next.
    bool take(QChar mark);
    /// A word, or a text in single or double quotes in which a tilde escapes the next character.
    /// Nothing when there is no word or the quote is not closed.
    std::optional<QString> value();

private:
    QString text_;
    qsizetype position_ = 0;
};

}  // namespace perivane
