#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <array>
#include <bitset>

namespace perivane {

/// Marks the repeats of a held key that Qt has taken for new presses, so that holding a key never acts twice.
///
/// X11 sends a repeat as a release and a press with the same time. Qt notices that only when the press has already
/// arrived as it handles the release, which on a busy machine it mostly has not. The release cannot be taken back. An
/// input method that hands the keys back may drop their times, and Fcitx 5 does, so the X server is asked to send the
/// repeats as presses alone, where it can: a press of the key that is held down is then its repeat, unless the X
/// server has sent a fresh press since. Its own events are watched for that, since an input method hands the keys back
/// late, and Qt drops a release whose window has gone or waits behind a box. A release that went to another client's
/// window is not seen at all, so the keys that are down are asked for whenever the keyboard comes back.
class KeyRepeats final : public QObject, public QAbstractNativeEventFilter {
public:
    /// Watches the whole application.
    KeyRepeats();
    ~KeyRepeats() override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_keys_down_from_the_server();

    int held_key_ = 0;                             // pressed and not released since, as Qt names it
    bool sees_the_keyboard_ = false;               // the X server's own key events come through `nativeEventFilter`
    std::bitset<256> keys_down_;                   // as the X server has sent them, by their codes
    std::array<quint32, 256> fresh_presses_of_{};  // of each code, that no press has been taken as yet
    quint32 last_fresh_code_ = 0;                  // of the key that the X server sent pressed last
    quint64 fresh_presses_ = 0;                    // that the X server has sent of a key that was up
    quint64 fresh_presses_at_hold_ = 0;            // when the held key was pressed
    quint32 released_key_ = 0;                     // its scan code
    quint64 release_time_ = 0;
};

}  // namespace perivane
