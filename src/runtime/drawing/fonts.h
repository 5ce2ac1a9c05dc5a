#pragma once

#include <QFont>

namespace perivane {

/// The face of nearly every text of the program.
inline constexpr auto standard_face = "宋体";

/// A font whose points are counted at 96 dpi, like the layouts that it has to fit. Where the machine lacks `face`,
/// or `face` lacks Chinese characters, one with the same compact lines takes its place.
QFont make_font(const QString& face = standard_face, int points = 9, QFont::Weight weight = QFont::Normal);

}  // namespace perivane
