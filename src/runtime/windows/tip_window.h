#pragma once

#include <QPointer>
#include <QWidget>
#include <list>

#include "runtime/core/countdown.h"
#include "runtime/windows/tip_card.h"

namespace perivane {

/// How a tool's tip behaves. Add them up.
enum ToolFlag : std::int16_t {
    ttf_centertip = 2,         ///< stands centred below the tool, not at the pointer
    ttf_rtlreading = 4,        ///< reads from right to left
    ttf_subclass = 16,         ///< the window follows the pointer itself; nobody has to relay it
    ttf_track = 32,            ///< shown and placed by the owner, not by the pointer
    ttf_absolute = 128,        ///< a tracking tip stands exactly where it is put, even off the screen
    ttf_transparent = 256,     ///< lets the mouse through, as every tip does
    ttf_di_setitem = -0x8000,  ///< keeps its text, as every tool does
};

/// Shows the tips of its tools, one at a time. A tool is an area of a control, named by the control and an id.
///
/// A tip comes when the pointer has rested on its tool in the active window. It goes when the pointer leaves, a button
/// is pressed, or it has had time to be read. An empty text shows no tip, and naming an unknown tool does nothing.
class TipWindow final : public QWidget {
public:
    /// How long the pointer rests on a tool before its tip comes.
    static constexpr std::chrono::milliseconds rest_time{500};
    /// How long a tip stays while the pointer keeps still.
    static constexpr std::chrono::milliseconds reading_time{5000};

    explicit TipWindow(TipShape shape = TipShape::plain);

    /// The tool covers the control as large as it is now. False when the control already has a tool with that id.
    bool add_tool(QWidget& control, int id, const QString& text, int flags);
    void remove_tool(const QWidget& control, int id);
    void set_tool_text(const QWidget& control, int id, const QString& text);
    void set_tool_area(const QWidget& control, int id, const QRect& area);

    /// The pointer has moved to `position` in the control.
    void relay_move(const QWidget& control, QPoint position);
    /// A mouse button went down: no tip until the pointer comes to a tool anew.
    void relay_press();

    /// Shows or hides the tip of a `ttf_track` tool.
    void track(const QWidget& control, int id, bool active);
    /// Where on the screen a tracking tip stands.
    void set_track_position(QPoint position);

    void set_font(const QFont& font);
    /// In pixels. A wider text is wrapped; 0 or less lifts the limit.
    void set_max_width(int width);
    void set_title(TipIcon icon, const QString& title);
    void set_back_colour(const QColor& colour);

    /// What it shows, or showed last.
    const TipCard& card() const { return card_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// A control, or an area of it, and the tip that it has.
    struct Tool {
        QPointer<QWidget> control;
        int id;
        QString text;
        int flags;
        QRect area;
    };

    Tool* find_tool(const QWidget& control, int id);
    bool is_tracking() const { return current_ && current_->flags & ttf_track; }
    /// Hides the tip and makes `tool` the one whose tip comes next.
    void turn_to(const Tool* tool);
    /// The rest is over, or the reading time.
    void run_out();
    void show_tip();
    void refresh();
    QPoint anchor() const;

    std::list<Tool> tools_;
    const Tool* current_ = nullptr;
    TipCard card_;
    QPoint pointer_;
    QPoint track_position_;
    Countdown timer_{[this] { run_out(); }};  // until the tip comes, and then until it goes
};

}  // namespace perivane
