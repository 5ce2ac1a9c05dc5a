#pragma once

#include <QAbstractScrollArea>

#include "runtime/data/data_store.h"
#include "runtime/windows/control.h"

namespace perivane {

/// A data store on the screen: the list or form of a grid, or the pages of a print preview. The toolbar's commands
/// act on one.
class StoreView : public ControlOf<QAbstractScrollArea, ControlKind::datawindow>, public DataStore {
protected:
    StoreView() = default;
};

}  // namespace perivane
