#pragma once

#include <QApplication>

namespace perivane {

/// Qt's application object, made to finish one key or click before it takes the next.
///
/// Buttons and menus post their scripts, and Qt delivers all input that is waiting before anything that is posted. On a
/// busy machine, a name typed just after "add a row" would go into the row before.
class GuiApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace perivane
