#pragma once

#include <QObject>

namespace perivane {

/// Marks the repeats of a held key that Qt has taken for new presses, so that holding a key never acts twice.
///
/// X11 sends a repeat as a release and a press with the same time. Qt notices that only when the press has already
/// arrived as it handles the release, which on a busy machine it mostly has not. The release cannot be taken back.
class KeyRepeats final : public QObject {
public:
    /// Watches the whole application.
    KeyRepeats();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quint32 released_key_ = 0;  // its scan code
    quint64 release_time_ = 0;
};

}  // namespace perivane
