#pragma once

#include <QIODevice>
#include <QString>

namespace perivane {

/// Syncs the folder, so that the names created or removed in it last through a power cut. False when the disk reports
/// an error.
bool sync_folder(const QString& folder);

/// Puts the bytes that `source` has left in place of the file `path`, or makes that file. They are written to a new
/// file in the same folder, and only once all of them are on the disk does it take the name; otherwise it is removed
/// and a file that was there stays as it was. Empty, or why it failed.
QString replace_file(const QString& path, QIODevice& source);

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
