#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace perivane {

/// The pages, from 1, that a text such as "1-3, 5, 8-" asks for: in rising order, each once, and none beyond
/// `page_count`. An empty text asks for all. Nothing when the text is no page range.
std::optional<std::vector<int>> pages_in_range(const QString& range, int page_count);

}  // namespace perivane
