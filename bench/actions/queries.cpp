// The queries and statistics, from the find button to the painted list.

#include "action.h"
#include "bare_database.h"
#include "harness/search_sheets.h"

namespace perivane::bench {
namespace {

struct Query {
    const char* name;
    const char* menu_item;
    const char* from_field = "em_1";
    const char* to_field = "em_2";
};

constexpr std::array queries{
    Query{"cards", "m_cardinfo", "em_4", "em_3"},
    Query{"takings", "m_sfcx"},
    Query{"staff statistics", "m_yggztj"},
    Query{"business statistics", "m_tjcx_jytj"},
};

struct Span {
    const char* name;
    const char* from;
    const char* to;
    std::optional<double> growth;
};

constexpr std::array spans{
    Span{"a month", "20240201", "20240229", little_growth},
    Span{"all time", "", ""},
};

Sample search(const Query& query, const Span& span) {
    Window& sheet = Shop::open_sheet(query.menu_item);
    test::enter(sheet, query.from_field, span.from);
    test::enter(sheet, query.to_field, span.to);
    const Sample sample = time_against_its_statements(press_find);
    require(list_of(sheet).row_count() > 0, "rows in the list");
    return sample;
}

}  // namespace

Actions query_actions() {
    Actions actions;
    for (const Query& query : queries) {
        for (const Span& span : spans) {
            actions.push_back({QString("query: %1, %2").arg(query.name, span.name),
                               {.factor = 2, .allowance = frame_ms, .growth = span.growth},
                               [query, span](Shop& /*shop*/) { return search(query, span); }});
        }
    }
    return actions;
}

}  // namespace perivane::bench
