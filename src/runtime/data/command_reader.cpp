/*
 * Walks one cursor forward through a command text. `word`, `take` and `value` first let `at_end`
 * move it past blanks, so a caller can ask for piece after piece without minding the spacing. What
 * has been read is not given back, even when `value` fails on an open quote.
 */
#include "runtime/data/command_reader.h"

namespace perivane {

bool CommandReader::at_end() {
    while (position_ < text_.size() && text_[position_].isSpace()) ++position_;
    return position_ == text_.size();
}

QString CommandReader::word() {
    if (at_end()) return {};
    const auto ends_word = [](QChar character) {
        return character.isSpace() || QStringView(u"=()").contains(character);
    };
    const qsizetype start = position_;
    while (position_ < text_.size() && !ends_word(text_[position_])) ++position_;
    return text_.sliced(start, position_ - start);
}

bool CommandReader::take(QChar mark) {
    if (at_end() || text_[position_] != mark) return false;
    ++position_;
    return true;
}

std::optional<QString> CommandReader::value() {
    const QChar quote = take('\'') ? '\'' : take('"') ? '"' : '\0';
    if (quote.isNull()) {
        const QString plain = word();
        return plain.isEmpty() ? std::nullopt : std::optional(plain);
    }

    QString quoted;
    while (position_ < text_.size()) {
        const QChar character = text_[position_++];
        if (character == quote) return quoted;
        // From 'a~'b' comes a'b: the tilde goes and the quote after it stays.
        quoted += character == '~' && position_ < text_.size() ? text_[position_++] : character;
    }
    return std::nullopt;
}

}  // namespace perivane
