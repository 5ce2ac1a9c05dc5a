#include "runtime/windows/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyleOption>
#include <QTranslator>
#include <algorithm>

#include "runtime/drawing/colours.h"
#include "runtime/drawing/fonts.h"
#include "runtime/drawing/pictures.h"
#include "runtime/windows/owner_drawn_menu.h"

namespace perivane {
namespace {

/// Between a button's edge and the dotted frame of its focus.
constexpr int focus_margin = 4;

/// Fusion, with the habits of a Chinese office desktop.
class ShopStyle final : public OwnerDrawStyle {
public:
    ShopStyle() : OwnerDrawStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
            case SH_MenuBar_AltKeyNavigation: return 1;
            case SH_DialogButtonLayout:  // Yes, No, Cancel
            case SH_DialogButtonBox_ButtonsHaveIcons:
            case SH_ComboBox_Popup: return 0;
            default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        return metric == PM_MessageBoxIconSize ? 32 : OwnerDrawStyle::pixelMetric(metric, option, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        switch (icon) {
            case SP_MessageBoxInformation: return load_picture("Information!");
            case SP_MessageBoxQuestion: return load_picture("Question!");
            case SP_MessageBoxWarning: return load_picture("Exclamation!");
            case SP_MessageBoxCritical: return load_picture("StopSign!");
            default: return OwnerDrawStyle::standardIcon(icon, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Fusion marks a title of the menu bar only while its menu is open; the one that Alt or the mouse is on shows
        // as selected too.
        const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && title && title->state.testFlag(State_Selected)) {
            QStyleOptionMenuItem selected = *title;
            selected.state |= State_Sunken;
            return OwnerDrawStyle::drawControl(element, &selected, painter, widget);
        }
        OwnerDrawStyle::drawControl(element, option, painter, widget);
        // Fusion only shades a focused button's frame; this dotted frame is as plain as that of the drawn buttons.
        // On a low button it keeps above and below the caption's line.
        if (element == CE_PushButton && option->state.testFlag(State_HasFocus)) {
            const int room = (option->rect.height() - option->fontMetrics.height()) / 2;
            const int margin_y = std::clamp(room, 1, focus_margin);
            Canvas(*painter).focus_rectangle(
                Rect::of(option->rect).adjusted(focus_margin, margin_y, -focus_margin, -margin_y));
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ToolButton || !option->state.testFlag(State_HasFocus)) return;
        painter->setPen(colours::highlight);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }
};

QPalette shop_palette() {
    QPalette palette(colours::button_face, colours::button_face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours::text);
        palette.setColor(QPalette::Disabled, role, colours::grey_text);
    }
    palette.setColor(QPalette::Base, colours::window);
    palette.setColor(QPalette::Highlight, colours::highlight);
    palette.setColor(QPalette::HighlightedText, colours::highlight_text);
    palette.setColor(QPalette::Link, colours::highlight);
    return palette;
}

}  // namespace

void install_look() {
    QApplication::setStyle(new ShopStyle);
    QApplication::setPalette(shop_palette());
    QApplication::setFont(make_font());
    QApplication::setWindowIcon(load_picture("Perivane!"));
    QApplication::setQuitOnLastWindowClosed(false);

    auto* chinese = new QTranslator(qApp);
    if (chinese->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(chinese);
    }
}

}  // namespace perivane
