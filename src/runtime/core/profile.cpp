/*
 * Reads an INI-style file into a flat list of entries, looks them up or changes them, and writes
 * the list back. Section and key names match in any case, and order is kept. Only entries survive
 * a rewrite: comments, empty sections and lines without a key are not held.
 */
#include "runtime/core/profile.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

#include "runtime/core/text.h"

namespace perivane {
namespace {

bool is_quoted(const QString& value) {
    // The size check keeps a lone quote, which both starts and ends with one, from being stripped
    // twice.
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
}

auto named(const QString& section, const QString& key) {
    // The predicate refers to `section` and `key` without copying them, so it must not outlive the
    // caller's strings.
    return [&](const auto& entry) {
        return equal_ignoring_case(entry.section, section) && equal_ignoring_case(entry.key, key);
    };
}

}  // namespace

std::optional<Profile> Profile::read(const QString& path) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly | QFile::Text)) return std::nullopt;

    Profile profile;
    QString section;
    for (QTextStream lines(&file); !lines.atEnd();) {
        const QString line = lines.readLine().trimmed();
        // The first equals sign divides the line, so "a=b=c" is the key "a" with the value "b=c".
        // A line that starts with one has no key and is skipped.
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1).chopped(1).trimmed();
        } else if (equals > 0 && !line.startsWith(';') && !line.startsWith('#')) {
            const QString value = line.sliced(equals + 1).trimmed();
            // A repeated key goes through `set_value` too: the last value wins, in the place of
            // the first. Keys above any header belong to the section with the empty name.
            profile.set_value(section, line.left(equals).trimmed(),
                              is_quoted(value) ? value.sliced(1).chopped(1) : value);
        }
    }
    return profile;
}

std::optional<QString> Profile::value(const QString& section, const QString& key) const {
    const auto found = std::ranges::find_if(entries_, named(section, key));
    return found == entries_.end() ? std::nullopt : std::optional(found->value);
}

void Profile::set_value(const QString& section, const QString& key, const QString& value) {
    auto found = std::ranges::find_if(entries_, named(section, key));
    // `insert` may move the entries, so the iterator is taken anew from its result.
    if (found == entries_.end()) found = entries_.insert(found, {section, key, {}});
    // A line break would split the entry in the file, and its rest would be read as a line of its
    // own.
    found->value = QString(value).replace('\n', ' ').replace('\r', ' ');
}

void Profile::remove_value(const QString& section, const QString& key) {
    std::erase_if(entries_, named(section, key));
}

Replacement Profile::write(const QString& path) const {
    QStringList sections;
    for (const Entry& entry : entries_) {
        // Sections come in order of first appearance and in their first spelling; entries under a
        // later "[NET]" join an earlier "[Net]".
        if (!sections.contains(entry.section, Qt::CaseInsensitive)) sections << entry.section;
    }

    QString text;
    for (const QString& section : sections) {
        text += (text.isEmpty() ? "[" : "\n[") + section + "]\n";
        for (const Entry& entry : entries_) {
            if (!equal_ignoring_case(entry.section, section)) continue;
            // Reading trims a value and strips one pair of quotes, so a value that would lose
            // something gets an extra pair: `"a"` is written as `""a""` and comes back whole.
            const bool needs_quotes = entry.value != entry.value.trimmed() || is_quoted(entry.value);
            text += entry.key + " = " + (needs_quotes ? '"' + entry.value + '"' : entry.value) + '\n';
        }
    }

    return replace_file(path, text.toUtf8(), Access::owner_only);
}

QString profile_string(const QString& path, const QString& section, const QString& key, const QString& fallback) {
    // A file that cannot be read counts as empty. A key that is there with an empty value gives
    // that empty value, not `fallback`.
    return Profile::read(path).value_or(Profile()).value(section, key).value_or(fallback);
}

bool set_profile_string(const QString& path, const QString& section, const QString& key, const QString& value) {
    // A file that does not exist yet starts empty, but one that exists and cannot be read ends the
    // call, so its contents are not replaced by this single entry.
    std::optional<Profile> profile = QFile::exists(path) ? Profile::read(path) : Profile();
    if (!profile) return false;
    profile->set_value(section, key, value);
    return profile->write(path).is_in_place();
}

}  // namespace perivane
