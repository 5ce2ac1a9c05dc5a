/*
 * Paints single menu items into small pictures and compares them with expected pixels or with a
 * picture built by plain canvas calls. The fixture registers one item with an engine; each test
 * sets the engine's style numbers and the item's state, then has it drawn by its number. Numbers
 * count from 1 in the order of registration. Expected pictures must repeat the drawing order,
 * since later strokes cover earlier ones.
 */
#include <gtest/gtest.h>

#include "harness/painting.h"
#include "menus/gradient.h"
#include "menus/item_text.h"
#include "menus/menu_engine.h"
#include "runtime/drawing/pictures.h"

namespace perivane::menus {
namespace {

using test::untouched;

constexpr QColor black{0, 0, 0};
constexpr QColor white{255, 255, 255};
constexpr QColor red{255, 0, 0};
constexpr QColor blue{0, 0, 255};

struct Pixel {
    int x;
    int y;
    QColor colour;
};

// Colours are compared by name, which makes a failure readable as #rrggbb and leaves transparency
// out.
void expect_pixels(const QImage& image, const std::vector<Pixel>& pixels) {
    for (const auto& [x, y, colour] : pixels) {
        EXPECT_EQ(image.pixelColor(x, y).name(), colour.name()) << "at " << x << ", " << y;
    }
}

// The picture is larger than the item's usual rectangle, so paint beyond its right or lower edge
// shows up.
QImage painted(const test::Painting& paint) {
    return test::painted({160, 70}, 1, paint);
}

/// One registered item, painted away from the image's corner so that an absolute coordinate shows.
class MenuItemLook : public testing::Test {
protected:
    // Left, top, right and bottom, the last two exclusive: the item is 147 by 22 pixels, and (149,
    // 61) is its last one.
    static constexpr Rect place{3, 40, 150, 62};

    // The item must be in the menu before this call, which the order of the members ensures: the
    // menu, its item, then the engine.
    MenuItemLook() { engine.of_registermenu(menu, 1, menu.drop_down()); }

    QImage paint(bool selected, const Rect& rect = place) {
        return painted([&](Canvas& canvas) { EXPECT_TRUE(engine.of_drawitem(canvas, {1, rect, selected})); });
    }

    /// The plain background, and then `more`.
    static QImage paint_bare_then(const test::Painting& more) {
        // Builds the expected picture of an item that is not selected: the fill comes first
        // because it would cover everything drawn before it.
        return painted([&](Canvas& canvas) {
            canvas.fill(place, system_colours::menu);
            more(canvas);
        });
    }

    void give_icon() { engine.of_setmenuicon("id", "m_item", "Save!"); }

    MenuItem menu;
    MenuItem& item = menu.add("m_item", "");
    nvo_supermenu_class engine;
};

// In style 1 a line at x 3, a grey column from 4 to 22 and a line at 23 stand before the white.
// Styles 2 and 3 also draw in row 0 of the picture, although the item starts at row 40. A number
// without a style of its own, such as 9, gives the plain fill of style 0.
TEST_F(MenuItemLook, EachBackgroundHasItsFillItsColumnAndItsLines) {
    constexpr QColor pale_line{200, 200, 200};
    constexpr QColor line{127, 136, 147};
    // clang-format off
    const std::map<int, std::vector<Pixel>> styles{
        {0, {{3, 40, system_colours::menu}, {149, 61, system_colours::menu}, {150, 61, untouched}, {3, 62, untouched}}},
        {1, {{3, 40, pale_line}, {4, 40, {240, 240, 240}}, {22, 61, {240, 240, 240}}, {23, 61, pale_line},
             {23, 62, untouched}, {24, 40, white}, {5, 0, untouched}}},
        {2, {{3, 61, line}, {4, 40, {156, 171, 186}}, {23, 40, line}, {24, 40, {221, 227, 235}},
             {3, 0, line}, {21, 0, line}, {22, 0, untouched}}},
        {3, {{3, 61, line}, {22, 40, {192, 192, 192}}, {23, 40, line}, {24, 40, white}, {21, 0, line}}},
        {4, {{3, 40, system_colours::button_face}, {24, 61, system_colours::button_face}, {25, 40, white}}},
        {9, {{3, 40, system_colours::menu}, {23, 40, system_colours::menu}}},
    };
    // clang-format on
    for (const auto& [style, pixels] : styles) {
        SCOPED_TRACE(style);
        engine.menubkstyle = style;
        expect_pixels(paint(false), pixels);
    }
}

// A selected item gets no background first: styles 0 and 12 leave the canvas untouched. With an
// icon, styles 2 to 4 leave the column to a raised frame and start the highlight at x 26. Style 3
// without an icon starts at x 0, left of the item.
TEST_F(MenuItemLook, EachHighlightCoversItsPartOfTheItem) {
    using namespace system_colours;
    constexpr QColor orange{255, 131, 6};
    constexpr QColor light_orange{255, 196, 136};
    engine.color_start = colour_value(red);
    engine.color_end = colour_value(blue);

    // clang-format off
    const std::map<int, std::vector<Pixel>> without_icon{
        {0, {{3, 40, untouched}, {100, 50, untouched}}},
        {1, {{3, 40, highlight}, {149, 61, highlight}, {150, 61, untouched}}},
        {2, {{2, 40, untouched}, {3, 40, highlight}, {23, 50, highlight}, {148, 61, highlight}, {149, 61, untouched}}},
        {3, {{0, 40, background}, {148, 61, background}, {149, 61, untouched}}},
        {4, {{3, 40, {247, 0, 8}}, {148, 40, {23, 0, 232}}, {149, 40, untouched}}},
        {5, {{3, 40, {242, 0, 13}}, {3, 61, {8, 0, 247}}}},
        {6, {{3, 40, {25, 0, 230}}, {3, 61, {250, 0, 5}}}},
        {7, {{3, 40, {25, 0, 230}}, {3, 51, {250, 0, 5}}, {3, 61, {25, 0, 230}}}},
        {8, {{3, 40, {80, 80, 165}}, {4, 41, {185, 185, 215}}}},
        {9, {{3, 40, orange}, {149, 61, orange}, {4, 41, light_orange}, {148, 60, light_orange}, {150, 61, untouched}}},
        {10, {{3, 40, black}, {4, 41, {192, 192, 192}}}},
        {11, {{24, 41, untouched}, {25, 41, black}, {147, 60, black}, {26, 42, info_background}, {148, 60, untouched}}},
        {12, {{3, 40, untouched}, {100, 50, untouched}}},
    };
    const std::map<int, std::vector<Pixel>> with_icon{
        {2, {{4, 40, button_highlight}, {23, 50, button_shadow}, {14, 50, untouched}, {25, 40, untouched},
             {26, 40, highlight}}},
        {3, {{0, 40, untouched}, {4, 40, button_highlight}, {26, 40, background}}},
        {4, {{23, 61, button_shadow}, {14, 50, untouched}, {26, 40, {247, 0, 8}}}},
    };
    // clang-format on
    for (const auto* styles : {&without_icon, &with_icon}) {
        for (const auto& [style, pixels] : *styles) {
            SCOPED_TRACE(style);
            engine.menustyle = style;
            expect_pixels(paint(true), pixels);
        }
        // The icon comes after the first round, so the first map is checked without it and the
        // second with it.
        give_icon();
    }
}

// Bands have a whole number of pixels, and colours change by a whole step. Style 4 over 100 pixels
// has 28 bands of 3 and a last one from 84 to 99. Red falls by 8 a band, from 247 in the first to
// 255 - 29 * 8 = 23 in the last. At 28 pixels a band has no width, and the last covers everything.
// Style 5 steps by 13 downwards; style 6 runs from the end colour by 25 to 250; style 7 does the
// same and mirrors it below a middle band from 18 to 21.
TEST_F(MenuItemLook, GradientsStepInWholeNumbersAndTheLastBandTakesTheRest) {
    struct Case {
        int style;
        Rect rect;
        std::vector<Pixel> pixels;
    };
    // clang-format off
    const std::vector<Case> cases{
        {4, {0, 0, 100, 5}, {{2, 0, {247, 0, 8}}, {3, 0, {239, 0, 16}}, {83, 0, {31, 0, 224}}, {84, 0, {23, 0, 232}},
                             {99, 4, {23, 0, 232}}, {100, 0, untouched}}},
        {4, {0, 0, 28, 5}, {{0, 0, {23, 0, 232}}}},
        {4, {0, 0, 0, 5}, {{0, 0, untouched}}},
        {5, {0, 0, 5, 40}, {{0, 1, {242, 0, 13}}, {0, 2, {229, 0, 26}}, {0, 39, {8, 0, 247}}}},
        {6, {0, 0, 5, 40}, {{0, 1, {25, 0, 230}}, {0, 17, {225, 0, 30}}, {0, 18, {250, 0, 5}}, {0, 39, {250, 0, 5}}}},
        {7, {0, 0, 5, 40}, {{0, 1, {25, 0, 230}}, {0, 18, {250, 0, 5}}, {0, 21, {250, 0, 5}}, {0, 22, {225, 0, 30}},
                            {0, 38, {25, 0, 230}}, {0, 40, untouched}}},
        {7, {0, 0, 5, 19}, {{0, 0, {250, 0, 5}}, {0, 18, {250, 0, 5}}}},
    };
    // clang-format on
    for (const auto& [style, rect, pixels] : cases) {
        SCOPED_TRACE(style);
        const MenuLook look{.menustyle = style, .color_start = colour_value(red), .color_end = colour_value(blue)};
        expect_pixels(painted([&](Canvas& canvas) { of_fillwithgradient(canvas, rect, look); }), pixels);
    }
    EXPECT_EQ(of_color2rgb(colour_value({255, 131, 6})), (ColourParts{255, 131, 6}));
    // A negative value is not split: it comes back whole as the first part.
    EXPECT_EQ(of_color2rgb(-1), (ColourParts{-1, 0, 0}));
}

TEST_F(MenuItemLook, TheIconStandsInItsColumnAndIsGreyedWhileDisabled) {
    const QIcon save = load_picture("Save!");
    give_icon();
    // The icon is 16 pixels square and stands 3 pixels inside the item's corner, at (6, 43).
    EXPECT_EQ(paint(false), paint_bare_then([&](Canvas& canvas) { canvas.picture(save, {6, 43, 22, 59}); }));

    engine.menustyle = MenuLook::style_officexp2;
    EXPECT_EQ(paint(true), painted([&](Canvas& canvas) {
                  canvas.rectangle(place, {255, 131, 6}, {255, 196, 136});
                  // Under this highlight the icon moves one pixel up and to the left.
                  canvas.picture(save, {5, 42, 21, 58});
              }));

    // A disabled item shows neither its check mark nor a highlight.
    item.set_checked(true);
    item.set_enabled(false);
    EXPECT_EQ(paint(false), paint_bare_then([&](Canvas& canvas) { canvas.greyed_picture(save, {6, 43, 22, 59}); }));
    EXPECT_EQ(paint(true), paint(false));
}

TEST_F(MenuItemLook, ACheckMarkTakesThePlaceOfTheIcon) {
    using namespace system_colours;
    item.set_checked(true);
    engine.menustyle = MenuLook::style_officexp2;
    const std::array without_icon{paint(false), paint(true)};
    for (const QImage& image : without_icon) {
        // The frame of the mark passes through x 9 and 18 and through y 47 and 55; the tick is
        // drawn inside it on white.
        expect_pixels(image, {{11, 49, highlight},
                              {16, 53, highlight},
                              {17, 53, white},
                              {9, 50, active_caption},
                              {18, 50, active_caption},
                              {12, 47, active_caption},
                              {12, 55, active_caption}});
    }
    give_icon();
    // With the icon set, both pictures are the same as before, so no part of it shows beside or
    // behind the mark.
    EXPECT_EQ((std::array{paint(false), paint(true)}), without_icon);
}

TEST_F(MenuItemLook, ASeparatorIsAGrooveOrALineBesideTheColumn) {
    constexpr Rect strip{5, 40, 150, 47};
    constexpr QColor dark{128, 128, 128};
    constexpr QColor line{172, 168, 153};
    item.set_text("-");
    item.set_enabled(false);

    // The groove is a dark line with a light one a pixel lower and further right. It starts at x
    // 1, although the strip starts at 5.
    engine.menubkstyle = MenuLook::style_bkamb;
    expect_pixels(paint(false, strip),
                  {{0, 43, untouched}, {1, 43, dark}, {148, 43, dark}, {149, 43, white}, {10, 44, white}});
    // The line starts at x 27, behind the column, which keeps its grey.
    engine.menubkstyle = MenuLook::style_bkwhite;
    expect_pixels(paint(false, strip), {{26, 43, white}, {27, 43, line}, {149, 43, line}, {10, 44, {240, 240, 240}}});

    // The text "-" alone is not enough: once the item is enabled, only the background is drawn.
    item.set_enabled(true);
    expect_pixels(paint(false, strip), {{100, 43, white}});
}

// The name is read from the item at each drawing, but the shortcut was recorded at the
// registration. After the change to "存储(&S)\tF9" the new name therefore stands beside the old
// Ctrl+S.
TEST_F(MenuItemLook, ThePresentNameStandsLeftAndTheRecordedShortcutRight) {
    using namespace system_colours;
    MenuItem& other = menu.add("m_other", "旧名\tCtrl+S");
    engine.of_registermenu(menu, 1, menu.drop_down());
    other.set_text("存储(&S)\tF9");

    const auto shown = [&](bool selected) {
        return painted([&](Canvas& canvas) { engine.of_drawitem(canvas, {2, place, selected}); });
    };
    // The name starts 24 pixels right of the item's edge, and the shortcut ends 12 before the
    // right one. The shift moves the name both ways but the shortcut only down.
    const auto write = [](Canvas& canvas, const QString& name, const QColor& colour, int shift = 0) {
        canvas.text(name, {27 + shift, 44 + shift, 150, 62}, colour);
        canvas.text("Ctrl+S", {27, 44 + shift, 138, 62}, colour, Qt::AlignRight);
    };
    EXPECT_EQ(shown(false), paint_bare_then([&](Canvas& canvas) { write(canvas, "存储(&S)", menu_text); }));
    EXPECT_EQ(shown(true), painted([&](Canvas& canvas) {
                  canvas.fill(place, highlight);
                  write(canvas, "存储(&S)", highlight_text);
              }));

    engine.menustyle = 0;
    engine.menubkstyle = MenuLook::style_bkwhite;
    // Without a highlight style the text keeps its usual colour, and the selected name is set off
    // by a leading blank.
    EXPECT_EQ(shown(true), painted([&](Canvas& canvas) { write(canvas, " 存储(&S)", menu_text); }));

    // On grey, so that the light copy shows.
    engine.menubkstyle = MenuLook::style_bkgray;
    other.set_enabled(false);
    EXPECT_EQ(shown(false), painted([&](Canvas& canvas) {
                  // Item 1 has no text, so drawing it in the same place yields just the grey
                  // background. The light copy must come before the dark one, which lies over it.
                  engine.of_drawitem(canvas, {1, place});
                  write(canvas, "存储(&S)", button_highlight, 1);
                  write(canvas, "存储(&S)", button_shadow);
              }));
}

// A text without a tab is trimmed and measured together with the recorded F9; one with a tab is
// measured as it stands. Only a bare "-" gets the separator's size: the blank in " -" makes it an
// ordinary item of height 22.
TEST_F(MenuItemLook, AnItemIsMeasuredByItsPresentText) {
    MenuItem& other = menu.add("m_other", "存储\tF9");
    engine.of_registermenu(menu, 1, menu.drop_down());
    const std::vector<std::pair<QString, QSize>> cases{
        {"  存储 ", {system_font_width("存储F9") + 22, 22}},
        {"存储\tF10", {system_font_width("存储\tF10") + 22, 22}},
        {" -", {system_font_width("-F9") + 22, 22}},
        {"-", {0, 6}},
    };
    for (const auto& [text, size] : cases) {
        other.set_text(text);
        EXPECT_EQ(engine.of_measureitem(2), size) << text.toStdString();
    }

    // Two items are registered, so 3 is the first number past the end. Unknown numbers give no
    // size and leave the canvas alone.
    for (const int unknown : {-1, 0, 3}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(engine.of_measureitem(unknown), std::nullopt);
        expect_pixels(painted([&](Canvas& canvas) {
                          EXPECT_FALSE(engine.of_drawitem(canvas, {unknown, place}));
                      }),
                      {{3, 40, untouched}});
    }
}

}  // namespace
}  // namespace perivane::menus
