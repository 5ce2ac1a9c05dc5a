#pragma once

#include <QString>

namespace perivane {

/// The length in bytes of the GBK code page: 1 for a Latin letter, 2 for a Chinese character.
int gbk_length(QStringView text);
/// The longest beginning of `text` that fits `bytes` GBK bytes. It never ends inside a character.
QString gbk_left(const QString& text, int bytes);

/// Without leading and trailing blanks. Tabs and line breaks stay.
QString trim_blanks(const QString& text);

bool equal_ignoring_case(QAnyStringView left, QAnyStringView right);

}  // namespace perivane
