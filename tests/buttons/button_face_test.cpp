// The button's look, pixel by pixel.

#include "buttons/button_face.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "harness/failure_texts.h"
#include "runtime/drawing/fonts.h"

namespace perivane::test {
namespace {

using buttons::ButtonFace;

constexpr QSize usual(75, 24);
constexpr QColor red(255, 0, 0);

// Paints the face on a transparent image of size times scale real pixels. The device pixel ratio
// is set before the painter opens, so the drawing code keeps working in the face's own coordinates
// at either scale.
QImage painted(const ButtonFace& face, int scale = 1) {
    QImage image(face.size * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(make_font());
    Canvas canvas(painter);
    buttons::of_drawxpstyle(canvas, face);
    return image;
}

struct Pixel {
    int x;
    int y;
    QColor colour;
};

void expect_pixels(const ButtonFace& face, std::initializer_list<Pixel> pixels) {
    const QImage image = painted(face);
    // Colours are compared by name, as #rrggbb, which leaves the alpha out and makes a failure
    // readable.
    for (const auto& [x, y, colour] : pixels) {
        EXPECT_EQ(image.pixelColor(x, y).name(), colour.name()) << "at " << x << ", " << y;
    }
}

/// Around the pixels in which two faces differ.
QRect difference(const ButtonFace& face, const ButtonFace& other) {
    const QImage first = painted(face);
    const QImage second = painted(other);
    // Starts as a null rectangle, which |= replaces with the first differing pixel. Two faces that
    // look the same therefore give QRect(). Both faces need the same size, since the loops run
    // over the first image only.
    QRect box;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QRect caption_of(const ButtonFace& face) {
    ButtonFace blank = face;
    // A space rather than an empty text: a picture stands in the middle when there is no caption,
    // so emptying the text would move it and the difference would cover more than the letters.
    blank.text = " ";
    return difference(face, blank);
}

QIcon square(const QColor& colour) {
    QPixmap pixels(32, 32);
    pixels.fill(colour);
    return pixels;
}

TEST(ButtonLook, EachStateHasItsSchemeAndPushedComesBeforeHotBeforeDefault) {
    // The shade at rows 3, 7, 8, 13, 14 and 20, then the frame's left, right, top and bottom.
    const std::array<QPoint, 10> points{
        {{30, 3}, {30, 7}, {30, 8}, {30, 13}, {30, 14}, {30, 20}, {2, 12}, {72, 12}, {30, 2}, {30, 21}}};
    // The last two cases set two flags at once to show which one wins. A disabled button expects
    // the same colours as a normal one.
    const std::pair<ButtonFace, const char*> cases[] = {
        {{.size = usual}, "fafaf6 f6f6f2 f5f5f1 f5f5f1 f4f4f0 eeeeea f3f3f0 eeede6 fcfcfc e6e3da"},
        {{.size = usual, .enabled = false}, "fafaf6 f6f6f2 f5f5f1 f5f5f1 f4f4f0 eeeeea f3f3f0 eeede6 fcfcfc e6e3da"},
        {{.size = usual, .is_default = true}, "fbfbf8 f7f7f4 f6f6f3 f6f6f3 f5f5f2 efefec 9bb9e7 a3c8f2 b9d1f3 6982ee"},
        {{.size = usual, .hot = true, .is_default = true},
         "fafaf6 f6f6f2 f5f5f1 f5f5f1 f4f4f0 eeeeea fcd87b fbcf72 fde293 f8b330"},
        {{.size = usual, .pushed = true, .hot = true},
         "e1e0d9 e5e4dd e6e5de e6e5de e7e6df edece5 e0ddd4 e1e0d9 dfdbd2 efeeeb"},
    };
    for (const auto& [face, expected] : cases) {
        SCOPED_TRACE(expected);
        const QImage image = painted(face);
        QStringList colours;
        // mid(1) drops the leading # so that the ten colours read as one short line.
        for (const QPoint point : points) colours << image.pixelColor(point).name().mid(1);
        EXPECT_EQ(colours.join(' '), expected);
    }
}

TEST(ButtonLook, ALowButtonShadesRowByRow) {
    // The height decides where the shade steps down: from 247 to 245 between rows 6 and 7 when 17
    // high, and from 246 to 244 between rows 7 and 8 when 18 high.
    expect_pixels({.size = {75, 17}}, {{30, 6, {247, 247, 243}}, {30, 7, {245, 245, 241}}, {30, 13, {239, 239, 235}}});
    expect_pixels({.size = {75, 18}}, {{30, 7, {246, 246, 242}}, {30, 8, {244, 244, 240}}});
}

TEST(ButtonLook, TheOutlineIsRoundedAndOnlyTheNormalSchemeBlendsItsCorners) {
    constexpr QColor outline(0, 60, 116), edge(101, 134, 159), diagonal(85, 125, 162), blend(191, 206, 220);
    // The face is 75 x 24, so the last column is 74 and the last row 23. Each point lies two
    // pixels along the edge from a different corner.
    expect_pixels({.size = usual}, {{2, 0, outline}, {0, 2, outline}, {74, 21, outline}, {72, 23, outline}});
    expect_pixels({.size = usual}, {{1, 0, edge}, {0, 22, edge}, {74, 1, edge}, {73, 23, edge}, {73, 22, diagonal}});
    expect_pixels({.size = usual}, {{1, 2, blend}, {2, 22, blend}, {72, 1, blend}, {73, 21, blend}});
    // Where the normal scheme blends, the hot one shows its plain frame: 253, 226, 147 is the
    // fde293 of its top line and 248, 179, 48 the f8b330 of its bottom line.
    expect_pixels({.size = usual, .hot = true}, {{1, 1, diagonal}, {1, 2, {253, 226, 147}}, {2, 22, {248, 179, 48}}});
}

TEST(ButtonLook, ThePictureStandsLeftOfACaptionAndInTheMiddleWithoutOne) {
    // The top is half the spare height, cut to a whole number, plus one: (25 - 16) / 2 gives 4, so
    // 5, and (40 - 24) / 2 gives 8, so 9. Without a caption the left is (75 - 16) / 2, cut to 29.
    // A greyed picture of 16 keeps the corner that picsize 24 gives it. In the lowest button only
    // rows 3 to 9 of the picture remain visible.
    const std::pair<ButtonFace, QRect> cases[] = {
        {{.size = {75, 25}, .text = " ", .picsize = 16}, {6, 5, 16, 16}},
        {{.size = {75, 25}, .text = " ", .picsize = 16, .pushed = true}, {7, 6, 16, 16}},
        {{.size = {75, 25}, .picsize = 16}, {29, 5, 16, 16}},
        {{.size = {75, 40}, .text = " ", .picsize = 19}, {3, 11, 19, 19}},
        {{.size = {75, 40}, .text = " ", .picsize = 24}, {4, 9, 24, 24}},
        {{.size = {75, 40}, .text = " ", .picsize = 24, .greyed_picsize = 16, .enabled = false}, {4, 9, 16, 16}},
        {{.size = {75, 13}, .text = " ", .picsize = 16}, {6, 3, 16, 7}},  // the frame lies over it
    };
    for (const auto& [bare, place] : cases) {
        SCOPED_TRACE(testing::PrintToString(place));
        ButtonFace face = bare;
        // The bare face keeps its picsize and differs only in having no picture, so the difference
        // is exactly the area that the picture covers.
        face.picture = square(red);
        EXPECT_EQ(difference(face, bare), place);
        // A disabled button must show its picture in another colour than the pure red it was
        // given.
        EXPECT_EQ(painted(face).pixelColor(place.center()) == red, face.enabled);
    }
}

TEST(ButtonLook, TheCaptionIsCentredBesideThePictureSinksWhenPushedAndIsEmbossedWhenDisabled) {
    const QRect plain = caption_of({.size = usual, .text = "国"});
    // Column 37 is the middle of 75 and row 11 the upper middle of 24. One pixel of tolerance is
    // left because the strokes of a character need not fill its cell evenly.
    EXPECT_NEAR(plain.center().x(), 37, 1);
    EXPECT_NEAR(plain.center().y(), 11, 1);

    EXPECT_EQ(caption_of({.size = usual, .text = "国", .picture = square(red), .picsize = 16}),
              plain.translated(10, 0));
    EXPECT_EQ(caption_of({.size = usual, .text = "国", .pushed = true}), plain.translated(1, 1));
    // Disabled goes before pushed here: the caption does not move, but its box grows by one pixel
    // to the right and down, which is the offset copy of the embossing.
    EXPECT_EQ(caption_of({.size = usual, .text = "国", .pushed = true, .enabled = false}), plain.adjusted(0, 0, 1, 1));
}

TEST(ButtonLook, TheFocusRectangleKeepsFourPixelsFromTheEdge) {
    // Four pixels off each side leave 75 - 8 = 67 across and 25 - 8 = 17 down.
    EXPECT_EQ(difference({.size = {75, 25}, .shows_focus = true}, {.size = {75, 25}}), QRect(4, 4, 67, 17));
}

TEST(ButtonLook, StaysSharpAtScaleTwoDownToASinglePixel) {
    // The small sizes leave no room for the frame or for the inset of the focus rectangle, and
    // must still paint alike at both scales.
    for (const QSize size : {usual, QSize(1, 1), QSize(3, 2), QSize(5, 8), QSize(9, 9)}) {
        const ButtonFace face{.size = size, .shows_focus = true};
        // scaled() does not smooth by default, so each pixel becomes a block of 2 x 2. Equality
        // then means that painting at scale two adds no half tones and no lines of half a unit.
        // The face has no caption, whose letters would gain detail at the larger scale.
        QImage doubled = painted(face).scaled(size * 2);
        doubled.setDevicePixelRatio(2);
        EXPECT_EQ(painted(face, 2), doubled) << size.width() << " x " << size.height();
    }
}

}  // namespace
}  // namespace perivane::test
