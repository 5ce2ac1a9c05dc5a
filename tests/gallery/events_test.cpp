// Every user event that the program triggers is handled by some class of it.

#include "contracts/user_events.h"
#include "harness/shop_test.h"
#include "runtime/core/registry.h"

namespace perivane::test {
namespace {

/// Events that the toolbar triggers on whichever grid is in use, and that no sheet has yet: each is ignored.
const QStringList handled_by_no_sheet{
    "user_zhizuobaobiao",    // make a report: its button is never shown
    "user_quanbujisuan",     // compute: no sheet offers it
    "user_xiugai",           // modify: the command itself makes the grid editable
    "user_tianjiatiaojian",  // add a condition: its button is never shown
};

using Events = ShopTest;

TEST_F(Events, EveryEventThatIsTriggeredIsHandledBySomeClass) {
    log_in();
    for (const QString& name : Registry::instance().names()) {
        if (!name.startsWith("w_") && !name.startsWith("u_")) continue;
        SCOPED_TRACE(name.toStdString());
        const std::unique_ptr<Object> object = Registry::instance().create<Object>(name);
    }
    for (const UserEvent event : events::all) {
        SCOPED_TRACE(event.name());
        EXPECT_NE(Object::is_handled_anywhere(event), handled_by_no_sheet.contains(event.name()));
    }
}

}  // namespace
}  // namespace perivane::test
