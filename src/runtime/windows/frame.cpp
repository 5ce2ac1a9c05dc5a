/*
 * Runs the main window: a menu bar, a toolbar, a workspace of sheets and a status bar. Opening a
 * sheet brings forward the one already open, or creates it, puts it in a holder in the workspace
 * and leaves its first events to Desktop. Desktop keeps the windows in order of use, and the
 * active sheet is read from there; sheets_ keeps opening order, for the window list and for
 * closing. Closing first asks the sheets in turn, then has Desktop close everything.
 */
#include "runtime/windows/frame.h"

#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <ranges>

#include "runtime/drawing/colours.h"
#include "runtime/drawing/units.h"
#include "runtime/windows/desktop.h"
#include "runtime/windows/sheet_holder.h"

namespace perivane {
namespace {

constexpr int status_bar_height = 24;
constexpr int cascade_step = 24;
constexpr int cascade_length = 8;

}  // namespace

Frame::Frame(const WindowDesign& design, std::unique_ptr<MenuItem> menu) : Window(design), menu_(std::move(menu)) {
    mdi_1.setBackground(colours::workspace);
    mdi_1.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_1.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_1.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    status_bar_.setFixedHeight(status_bar_height);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->setMenuBar(&menu_bar_);
    column->addWidget(&toolbar_);
    column->addWidget(&mdi_1, 1);
    column->addWidget(&status_bar_);

    for (const auto& item : menu_->items()) {
        menu_bar_.addAction(&item->action());
        if (QMenu* drop_down = item->drop_down()) {
            connect(drop_down, &QMenu::aboutToShow, this, [this, drop_down] { list_sheets_in(*drop_down); });
        }
    }

    // The area also reports its sheet whenever the frame comes to the front, which is no change of sheet.
    connect(&mdi_1, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* holder) {
        Window* sheet = holder ? dynamic_cast<Window*>(holder->widget()) : nullptr;
        if (sheet && sheet != active_sheet()) Desktop::instance().use(*sheet);
    });
    new QShortcut(
        Qt::Key_F6, this, [this] { toolbar_.toggle_keyboard(); }, Qt::ApplicationShortcut);
}

Frame::~Frame() {
    // The area is a member and outlives this body, so while still connected it could report a
    // change of sheet to a half-destroyed frame.
    mdi_1.disconnect(this);
}

bool Frame::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip) return Window::event(event);
    status_bar_.showMessage(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

int Frame::workspace_y() const {
    return units_down(mdi_1.mapToGlobal(QPoint()).y());
}

Window* Frame::open_sheet(const QString& class_name, int window_list, Placement placement) {
    const ScriptScope scope;
    Desktop& desktop = Desktop::instance();
    if (Window* open_already = desktop.find(class_name)) {
        open_already->appear();
        return open_already;
    }
    if (!is_live()) return nullptr;

    // A name that no library has registered is a ScriptError, which ends the handler with a box.
    Window& sheet = *create_object<Window>(class_name).release();  // deleted when it has closed
    // One number serves the whole frame: the sheet created last decides which menu lists them all.
    window_list_ = window_list;
    hold(sheet, placement);
    desktop.start(sheet);
    // The opening scripts may already have closed the sheet.
    return sheet.is_live() ? &sheet : nullptr;
}

void Frame::hold(Window& sheet, Placement placement) {
    // Holders are placed relative to the part in view, so a scrolled workspace would shift the
    // cascade.
    mdi_1.horizontalScrollBar()->setValue(0);
    mdi_1.verticalScrollBar()->setValue(0);
    // Counts the sheets open before this one: the third starts 2 * 24 = 48 pixels in, the ninth at
    // 0 again.
    const int offset = static_cast<int>(sheets().size()) % cascade_length * cascade_step;
    sheet.design_.bounds.x = units_across(offset);
    sheet.design_.bounds.y = units_down(offset);
    std::erase_if(sheets_, [](const Ref<Window>& closed) { return !closed; });
    sheets_.emplace_back(&sheet);

    sheet.sheet_holder_ = new SheetHolder(sheet, mdi_1);
    sheet.sheet_holder_->on_minimised = [] { Desktop::instance().resume(); };
    sheet.dress(*sheet.sheet_holder_, Qt::SubWindow);
    if (placement == Placement::fill_workspace) sheet.set_bounds(room_for(sheet));
}

std::vector<Window*> Frame::sheets() const {
    std::vector<Window*> open;
    for (const Ref<Window>& sheet : sheets_) {
        if (sheet) open.push_back(sheet.get());
    }
    return open;
}

Window* Frame::active_sheet() const {
    // The window used last stands at the end, so the first sheet met from there is the active one.
    for (Window* window : Desktop::instance().windows() | std::views::reverse) {
        if (window->is_sheet()) return window;
    }
    return nullptr;
}

void Frame::list_sheets_in(QMenu& drop_down) {
    // Deleting the actions also takes them out of the menu that listed them last.
    window_list_entries_.clear();

    // When the operator's rights hide the menu that was named, the list goes to the first one that shows.
    const auto& menus = menu_->items();
    // Menus count from 1, and a number out of range goes to the nearest: with five menus, 9 means
    // the fifth and 0 the first.
    auto home = menus.begin() + std::clamp<std::ptrdiff_t>(window_list_ - 1, 0, std::ssize(menus) - 1);
    if (!(*home)->visible()) home = std::ranges::find_if(menus, &MenuItem::visible);
    if (home == menus.end() || (*home)->drop_down() != &drop_down || sheets().empty()) return;

    const auto add_entry = [&](const QString& text) -> QAction& {
        drop_down.addAction(window_list_entries_.emplace_back(std::make_unique<QAction>(text)).get());
        return *window_list_entries_.back();
    };
    if (std::ranges::any_of(drop_down.actions(), &QAction::isVisible)) add_entry({}).setSeparator(true);
    for (int number = 1; Window * sheet : sheets()) {
        // The first nine get their digit as a mnemonic; the tenth has two digits and goes without.
        QAction& entry = add_entry(QString(number < 10 ? "&%1 %2" : "%1 %2").arg(number).arg(sheet->title()));
        entry.setCheckable(sheet == active_sheet());
        entry.setChecked(sheet == active_sheet());
        // With the sheet as context, the connection ends when the sheet is deleted, so the pointer
        // is not used after that.
        connect(&entry, &QAction::triggered, sheet, [sheet] { sheet->appear(); });
        ++number;
    }
}

void Frame::retire() {
    for (MenuItem* item : menu_->all_items()) item->retire();
    Window::retire();
}

void Frame::resizeEvent(QResizeEvent* /*event*/) {
    if (is_live()) run_script([this] { on_resize(units_across(width()), units_down(height())); });
}

void Frame::show_widget() {
    if (!isVisible()) showMaximized();
    Window::show_widget();
}

bool Frame::may_close() {
    const QScopedValueRollback asking(closing_, true);
    // Walks a copy, because scripts that run meanwhile may open or close sheets and so change
    // sheets_.
    for (const Ref<Window>& sheet : std::vector(sheets_)) {
        if (!sheet) continue;
        sheet->appear();  // so that the operator sees what a question is about
        if (!sheet || sheet->may_close()) continue;
        Desktop::instance().resume();
        return false;
    }
    return Window::may_close();
}

void Frame::finish_closing() {
    // close_all() names Window::finish_closing explicitly, so it closes this frame too without
    // coming back here.
    Desktop::instance().close_all();
}

}  // namespace perivane
