#pragma once

#include <QIODevice>
#include <QString>

namespace perivane {

/// Syncs the folder, so that the names created or removed in it last through a power cut. False when the disk reports
/// an error.
bool sync_folder(const QString& folder);

/// What became of a file that `replace_file` was to write.
struct Replacement {
    enum class Outcome {
        written,      ///< the new file is in place, and on the disk
        in_doubt,     ///< the new file is in place, but the disk reported an error afterwards: a power cut may lose it
        not_written,  ///< a file that was there stays as it was, byte for byte
    };

    Outcome outcome = Outcome::written;
    /// For the operator, unless it is written: why it is not, or what is in doubt.
    QString warning;

    bool is_written() const { return outcome == Outcome::written; }
    bool is_in_place() const { return outcome != Outcome::not_written; }
};

/// Who may read and write the new file.
enum class Access {
    as_replaced,  ///< as the file that it replaces, or as a new file of the process may be
    owner_only,   ///< its owner alone, as settings that hold a password must be
};

/// Puts the bytes that `source` has left in place of the file `path`, or makes that file. They are written to a new
/// file in the same folder, and only once all of them are on the disk does it take the name; otherwise it is removed
/// and a file that was there stays as it was. Every call on the disk is checked: this is the one way in which the
/// program writes a file.
Replacement replace_file(const QString& path, QIODevice& source, Access access = Access::as_replaced);
Replacement replace_file(const QString& path, const QByteArray& bytes, Access access = Access::as_replaced);

/// Holds a lock on a file or folder for as long as it lives, so that only one process at a time works on what it
/// stands for. The lock goes with the process, so a program that was killed leaves nothing locked behind.
class SoleUse {
public:
    enum class Outcome {
        held,            ///< this process holds it now
        taken,           ///< another process holds it
        cannot_be_held,  ///< it cannot be opened, as when it is not there
    };

    /// Tries once, at once.
    explicit SoleUse(const QString& path);
    ~SoleUse();
    Q_DISABLE_COPY_MOVE(SoleUse)

    Outcome outcome() const { return outcome_; }

private:
    int descriptor_ = -1;
    Outcome outcome_ = Outcome::cannot_be_held;
};

}  // namespace perivane
