// perivane-bench: works the real windows in generated shops, and prints what each action takes. See docs/speed.md.

#include <malloc.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <iostream>

#include "bare_database.h"
#include "harness/environment.h"
#include "meters.h"
#include "report.h"

using namespace perivane;
using namespace perivane::bench;

namespace {

/// Unless a number of rounds is given, an action is repeated for this long, within these bounds.
constexpr std::chrono::seconds time_for_an_action(2);
constexpr int fewest_rounds = 3;
constexpr int most_rounds = 51;

Actions actions_named(const QString& part_of_name) {
    Actions chosen;
    for (const auto group :
         {start_up_actions, front_desk_actions, list_actions, query_actions, output_actions, painting_actions}) {
        std::ranges::copy_if(group(), std::back_inserter(chosen),
                             [&](const Action& action) { return action.name.contains(part_of_name); });
    }
    require(!chosen.empty(), "an action with \"" + part_of_name + "\" in its name");
    return chosen;
}

template <class Figure>
Figure median(std::vector<Sample> samples, Figure Sample::*figure) {
    std::ranges::sort(samples, {}, figure);
    return samples[samples.size() / 2].*figure;
}

/// `rounds` is 0 for as many as there is time for.
Sample measure(const Action& action, Shop& shop, int rounds) {
    if (action.unit != milliseconds) rounds = 1;  // only times vary
    const QDeadlineTimer deadline(time_for_an_action);
    const auto wanted = [&] { return rounds > 0 ? rounds : deadline.hasExpired() ? fewest_rounds : most_rounds; };

    std::vector<Sample> samples;
    while (std::ssize(samples) < wanted()) samples.push_back(action.round(shop));
    shop.verify();
    require(!testing::Test::HasFailure(), "none of the failures above");
    return {median(samples, &Sample::value), median(samples, &Sample::bare)};
}

std::vector<Result> measure_all(const Actions& actions, ShopSize size, int rounds) {
    std::cerr << "A shop with " << size.cards << " cards\n";
    Shop shop(size);
    std::vector<Result> results;
    for (const Action& action : actions) {
        std::cerr << "  " << action.name.toStdString() << '\n';
        shop.restart();
        malloc_trim(0);  // what the last action held is not this one's
        const Sample sample = measure(action, shop, rounds);
        results.push_back({.action = action, .sample = sample, .resident_mb = resident_megabytes()});
    }
    return results;
}

std::vector<Result> run(const QCommandLineParser& options) {
    const Actions actions = actions_named(options.value("only"));
    const int rounds = options.value("rounds").toInt();
    std::vector<Result> small = measure_all(actions, small_shop, rounds);
    if (options.isSet("small")) return small;

    std::vector<Result> large = measure_all(actions, large_shop, rounds);
    for (std::size_t i = 0; i < large.size(); ++i) large[i].in_small_shop = small[i].sample.value;
    return large;
}

}  // namespace

int main(int argc, char** argv) {
    test::use_screen_in_memory();
    const QApplication qt(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({
        {"small", "Measure in the small shop alone."},
        {"only", "Measure only the actions with <text> in their name.", "text"},
        {"rounds", "Carry each action out <count> times.", "count"},
        {"json", "Print JSON instead of a Markdown table."},
    });
    options.process(qt);

    try {
        watch_connections();
        test::load_program();
        const std::vector<Result> results = run(options);
        std::cout << (options.isSet("json") ? json_list(results) : markdown_table(results)).toStdString();
    } catch (const std::exception& error) {
        std::cerr << "perivane-bench: " << error.what() << '\n';
        return 1;
    }
}
