#pragma once

#include <QApplication>

namespace perivane {

/// Qt's application object, made to finish one key or click before it takes the next.
///
/// Buttons and menus post their scripts, and Qt delivers all input that is waiting before anything that is posted. On a
/// busy machine, a name typed just after "add a row" would go into the row before.
///
/// In a build under AddressSanitizer it also lets the threads of Qt's pools end before the heap is checked at exit:
/// Qt joins them as the application ends, but each frees its own bookkeeping only on its way out, and a check that
/// comes first takes that for a leak.
class GuiApplication final : public QApplication {
public:
    GuiApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace perivane
