#include "runtime/windows/key_repeats.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace perivane {

KeyRepeats::KeyRepeats() {
    qApp->installEventFilter(this);
}

bool KeyRepeats::eventFilter(QObject* watched, QEvent* event) {
    const auto* key = watched->isWindowType() ? dynamic_cast<QKeyEvent*>(event) : nullptr;
    // A key that an input method hands back may come without its time (Fcitx 5's do), and then every press after a
    // release of the same key would look like a repeat: only a time that was given can tell one.
    if (!key || key->isAutoRepeat() || key->nativeScanCode() == 0 || key->timestamp() == 0) return false;

    if (key->type() == QEvent::KeyRelease) {
        released_key_ = key->nativeScanCode();
        release_time_ = key->timestamp();
        return false;
    }
    if (key->nativeScanCode() != released_key_ || key->timestamp() != release_time_) return false;

    // Accepting the `ShortcutOverride` that precedes the press leaves the shortcuts to the marked press too.
    event->accept();
    if (key->type() == QEvent::KeyPress) {
        QKeyEvent repeat(QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                         key->nativeModifiers(), key->text(), true);
        QCoreApplication::sendEvent(watched, &repeat);
    }
    return true;
}

}  // namespace perivane
