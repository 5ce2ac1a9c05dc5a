/*
 * Paints tiny images through Canvas and compares them pixel by pixel. Shapes and pictures are
 * turned into rows of letters by letters(), so an expected result can be read as a small drawing
 * in the test itself. Text depends on the font, so its images are compared with each other
 * instead. Repeating the shapes and a picture at double density shows that coordinates are scaled
 * without blurring or gaps.
 */
#include "runtime/drawing/canvas.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include "harness/painting.h"
#include "runtime/drawing/pictures.h"

namespace perivane {
namespace {

using namespace test;

constexpr QColor ink = colours::text;
constexpr QColor filling{200, 0, 0};

/// One letter a pixel, and a blank after each row.
std::string letters(const QImage& image) {
    // Only exact colours are known. A blended pixel from smoothing becomes '?' and fails the
    // comparison.
    const QHash<QRgb, char> legend{{untouched.rgb(), '.'},
                                   {ink.rgb(), '#'},
                                   {filling.rgb(), 'o'},
                                   {system_colours::button_highlight.rgb(), 'L'},
                                   {system_colours::button_shadow.rgb(), 'S'}};
    std::string rows;
    for (int y = 0; y < image.height(); ++y) {
        if (y > 0) rows += ' ';
        for (int x = 0; x < image.width(); ++x) rows += legend.value(image.pixel(x, y), '?');
    }
    return rows;
}

TEST(Canvas, ShapesCoverExactlyTheirPixelsAtEveryScale) {
    const std::vector<std::pair<std::string, Painting>> cases{
        {"..... .##.. .##.. .....",
         [](Canvas& on) {
             // Right and bottom are exclusive: from 1 to 3 covers pixels 1 and 2.
             on.fill({1, 1, 3, 3}, ink);
         }},
        {"..... .##.. .##.. .....",
         [](Canvas& on) {
             // Top and bottom are swapped here, yet the same pixels are filled. With no width, as
             // in the next case, nothing is.
             on.fill({1, 3, 3, 1}, ink);
         }},
        {"..... ..... ..... .....",
         [](Canvas& on) {
             on.fill({1, 1, 1, 3}, ink);
         }},
        {"..... ###.. ..... .....",
         [](Canvas& on) {
             // The end point is not painted, so the line stops at column 2, and the part left of
             // the image is cut off. The upward line below likewise leaves out row 0.
             on.line({-2, 1}, {3, 1}, ink);
         }},
        {"..... ..#.. ..#.. ..#..",
         [](Canvas& on) {
             on.line({2, 3}, {2, 0}, ink);
         }},
        {"####. #oo#. ####. .....",
         [](Canvas& on) {
             on.rectangle({0, 0, 4, 3}, ink, filling);
         }},
        {".###. #ooo# #ooo# .###.",
         [](Canvas& on) {
             on.rectangle({0, 0, 5, 4}, ink, filling, 4);
         }},
        {".###. #...# #...# .###.",
         [](Canvas& on) {
             on.frame_region(rounded_region({0, 0, 5, 4}, 3), ink);
         }},
        {"LLLLS L...S L...S SSSSS",
         [](Canvas& on) {
             // Shadow wins the two corners where the colours meet, top right and bottom left.
             // Sunken swaps the colours but keeps this layout.
             on.edge({0, 0, 5, 4}, Edge::raised);
         }},
        {"SSSSL S...L S...L LLLLL",
         [](Canvas& on) {
             on.edge({0, 0, 5, 4}, Edge::sunken);
         }},
        {"#.#.# ..... #...# .#.#.",
         [](Canvas& on) {
             // Border pixels are set where x + y is even, which leaves row 1 blank and gives row 3
             // its dots at 1 and 3.
             on.focus_rectangle({0, 0, 5, 4});
         }},
        {"..... ..... ..... .....",
         [](Canvas& on) {
             // An inset of 4 turns the 5 by 4 rectangle inside out, and then no dots may appear.
             on.focus_rectangle(Rect{0, 0, 5, 4}.inset(4));
         }},
    };
    for (const auto& [expected, paint] : cases) {
        SCOPED_TRACE(expected);
        const QImage plain = painted({5, 4}, 1, paint);
        EXPECT_EQ(letters(plain), expected);
        // At scale 2 each pixel must become a clean block of two by two. scaled() repeats pixels
        // by default and so supplies exactly that.
        EXPECT_EQ(letters(painted({5, 4}, 2, paint)), letters(plain.scaled(10, 8)));
    }
}

TEST(Canvas, PicturesAreStretchedGreyedAndDrawnAtTheDisplaysDensity) {
    QPixmap dot(1, 1);
    dot.fill(filling);
    EXPECT_EQ(letters(painted({3, 2}, 1, [&](Canvas& on) { on.picture(dot, {1, 0, 3, 2}); })), ".oo .oo");
    // An empty picture leaves the surface untouched.
    EXPECT_EQ(letters(painted({2, 1}, 1, [](Canvas& on) { on.greyed_picture({}, {0, 0, 2, 1}); })), "..");

    const QColor greyed = painted({1, 1}, 1, [&](Canvas& on) {
                              on.greyed_picture(dot, {0, 0, 1, 1});
                          }).pixelColor(0, 0);
    // The source is pure red, so equal red and blue prove the colour is gone, and a value above 0
    // that it did not simply turn black.
    EXPECT_GT(greyed.red(), 0);
    EXPECT_EQ(greyed.red(), greyed.blue());

    const auto save = [](int size) {
        return [=](Canvas& on) { on.picture(load_picture("Save!"), {0, 0, size, size}); };
    };
    // 16 units at density 2 must equal 32 at density 1. A picture drawn at 16 pixels and then
    // enlarged would differ.
    QImage dense = painted({16, 16}, 2, save(16));
    dense.setDevicePixelRatio(1);
    EXPECT_EQ(dense, painted({32, 32}, 1, save(32)));
}

TEST(Canvas, ABitmapFileLosesItsBackgroundOnlyAsAnIcon) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("DOT.BMP");
    QImage bitmap(3, 1, QImage::Format_RGB32);
    bitmap.fill(filling);
    bitmap.setPixelColor(1, 0, ink);
    ASSERT_TRUE(bitmap.save(file));

    const auto shown = [&](PictureUse use) {
        return letters(painted({3, 1}, 1, [&](Canvas& on) { on.picture(load_picture(file, use), {0, 0, 3, 1}); }));
    };
    EXPECT_EQ(shown(PictureUse::whole), "o#o");
    // As an icon, the colour of the two outer pixels becomes transparent and the middle one stays.
    EXPECT_EQ(shown(PictureUse::icon), ".#.");

    // The same pixels under another file type yield no icon at all.
    ASSERT_TRUE(bitmap.save(folder.filePath("dot.png")));
    EXPECT_TRUE(load_picture(folder.filePath("dot.png"), PictureUse::icon).isNull());
}

TEST(Canvas, AnAmpersandUnderlinesAndTextStaysInItsRectangle) {
    const auto written = [](const QString& text, int right = 40) {
        return painted({40, 16}, 1, [&](Canvas& on) { on.text(text, {0, 0, right, 16}, ink); });
    };
    const QRect above_the_baseline(0, 0, 40, 10);
    EXPECT_NE(written("&File"), written("File"));
    // Above row 10 both images agree, so the ampersand takes up no room and the underline is the
    // only difference.
    EXPECT_EQ(written("&File").copy(above_the_baseline), written("File").copy(above_the_baseline));
    // The text is wider than its 20 pixels. From column 20 on the image must look as if nothing
    // had been written.
    EXPECT_EQ(written("系统维护", 20).copy(20, 0, 20, 16), written("").copy(20, 0, 20, 16));
}

}  // namespace
}  // namespace perivane
