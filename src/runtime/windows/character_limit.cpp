#include "runtime/windows/character_limit.h"

#include <QLineEdit>
#include <QValidator>

namespace perivane {
namespace {

/// Refuses a text of more than its limit of characters.
class CharacterLimit final : public QValidator {
public:
    CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    void set_limit(int limit) { limit_ = limit; }

    State validate(QString& text, int& /*cursor*/) const override {
        qsizetype characters = text.size();
        for (qsizetype unit = 1; unit < text.size(); ++unit) {
            if (text[unit].isLowSurrogate() && text[unit - 1].isHighSurrogate()) --characters;
        }
        return characters <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

}  // namespace

void limit_characters(QLineEdit& line, int limit) {
    // One for each line, however often an editor that moves from field to field is given a limit.
    auto* validator = line.findChild<CharacterLimit*>(QString(), Qt::FindDirectChildrenOnly);
    if (limit <= 0) {
        line.setValidator(nullptr);
        delete validator;
        return;
    }
    if (validator) {
        validator->set_limit(limit);
    } else {
        line.setValidator(new CharacterLimit(limit, &line));
    }
}

}  // namespace perivane
