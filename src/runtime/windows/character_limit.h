#pragma once

class QLineEdit;

namespace perivane {

/// Lets a line take at most `limit` characters, counted as the database counts them: one beyond the basic plane, which
/// a QString holds in two units, is one. A change that would make the text longer is refused whole, as a key beyond
/// `QLineEdit::maxLength` is, so nothing is ever cut off unseen. 0 or less lifts the limit.
void limit_characters(QLineEdit& line, int limit);

}  // namespace perivane
