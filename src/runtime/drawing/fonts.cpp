#include "runtime/drawing/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace perivane {

QFont make_font(const QString& face, int points, QFont::Weight weight) {
    static const QStringList installed = QFontDatabase::families();
    const QString stand_in = "WenQuanYi Micro Hei";

    QFont font;
    font.setFamilies(installed.contains(face) ? QStringList{face, stand_in} : QStringList{stand_in});
    // Adding 36 rounds to the nearest pixel: 11 points give 1092 / 72 = 15.
    font.setPixelSize((points * 96 + 36) / 72);
    font.setWeight(weight);
    return font;
}

}  // namespace perivane
