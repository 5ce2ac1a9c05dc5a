#pragma once

#include "runtime/core/decimal.h"
#include "runtime/windows/plain_controls.h"

namespace perivane::controls {

/// A progress bar made of pictures: a cover slides off the bar from left to right. It is drawn for a height of 84.
class uo_prgbar final : public UserObject {
public:
    void on_constructor() override;

    /// Shows `lg_value` out of `max`, to the hundredth.
    void of_setvalue(int lg_value);
    /// Shows `dm_percent` at once, also from within a loop that lets no events through.
    void of_paint();
    /// Shows the bar empty, but keeps `dm_percent`.
    void of_reset() { cover(p_width); }
    /// Runs through the values from 1 to 1000.
    void uf_start();

    int min = 0;
    int max = 0;         ///< the value that means full
    Decimal dm_percent;  ///< how full it is, from 0 to 1

private:
    Picture& place_picture(const QString& name, const QString& file, const Bounds& bounds);
    void cover(int width);

    SingleLineEdit& r_bkd = place<SingleLineEdit>("r_bkd", {9, 8, 974, 52}, 10);  // the cover
    Picture& p_top = place_picture("p_top", "xptop.bmp", {14, 0, 1047, 20});      // the upper edge
    Picture& p_left = place_picture("p_left", "xppb1.bmp", {0, 0, 18, 76});       // the left cap
    Picture& p_right = place_picture("p_right", "xppb2.bmp", {1051, 0, 18, 76});  // the right cap
    Picture& p_bar = place_picture("p_bar", "bar.bmp", {18, 16, 3383, 44});       // the full bar
    Picture& p_bott = place_picture("p_bott", "xpbott.bmp", {18, 56, 1042, 20});  // the lower edge
    QFrame border_{this};

    int p_x = 0;  // where the cover lies while the bar is empty
    int p_width = 0;
};

}  // namespace perivane::controls
