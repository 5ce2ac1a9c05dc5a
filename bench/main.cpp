// perivane-bench: works the real windows in generated shops, and prints what each action takes. See docs/speed.md.
//
// Each shop is kept by a process of its own, which carries out one round of an action when it is told to. The rounds of
// the small shop and those of the large one are taken in turn, so that a load on the machine falls on both alike.

#include <malloc.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QProcess>
#include <iostream>

#include "bare_database.h"
#include "harness/environment.h"
#include "meters.h"
#include "report.h"

using namespace perivane;
using namespace perivane::bench;

namespace {

/// Unless a number of rounds is given, an action is repeated for this long in each shop, within these bounds.
constexpr std::chrono::seconds time_for_an_action(2);
constexpr int fewest_rounds = 3;
constexpr int most_rounds = 51;

Actions all_actions() {
    Actions all;
    for (const auto group :
         {start_up_actions, front_desk_actions, list_actions, query_actions, output_actions, painting_actions}) {
        std::ranges::move(group(), std::back_inserter(all));
    }
    return all;
}

Actions actions_named(const QString& part_of_name) {
    Actions chosen;
    std::ranges::copy_if(all_actions(), std::back_inserter(chosen),
                         [&](const Action& action) { return action.name.contains(part_of_name); });
    require(!chosen.empty(), "an action with \"" + part_of_name + "\" in its name");
    return chosen;
}

template <class Figure>
Figure median(std::vector<Sample> samples, Figure Sample::*figure) {
    std::ranges::sort(samples, {}, figure);
    return samples[samples.size() / 2].*figure;
}

// What the processes say to each other, a line each way:
//   "begin <action>"  restarts the program and answers "ready"
//   "round"           carries out one round and answers with its figure and that of the bare work, or "-" for none
//   "end"             checks the shop and answers with the resident megabytes
// A process that fails answers "error <reason>" and ends.

/// The shops of ten years, unless `years` tells another age.
ShopSize shop_size(bool large, const QString& years) {
    if (years.isEmpty()) return large ? large_shop : small_shop;
    const int count = years.toInt();
    require(count > 0, "a number of years");
    return large ? shop_of_years(count) : young_shop_like(shop_of_years(count));
}

/// Keeps a shop of `size` and answers what it is told on its standard input.
int serve(ShopSize size) {
    test::load_program();
    Shop shop(size);
    const Actions actions = all_actions();
    const Action* action = nullptr;
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        try {
            const QString command = QString::fromStdString(line);
            if (command.startsWith("begin ")) {
                const auto named = std::ranges::find(actions, command.mid(6), &Action::name);
                require(named != actions.end(), "an action named " + command.mid(6));
                action = &*named;
                shop.restart();
                malloc_trim(0);  // what the last action held is not this one's
                std::cout << "ready" << std::endl;
            } else if (command == "round") {
                const Sample sample = action->round(shop);
                std::cout << sample.value << ' '
                          << (sample.bare ? QString::number(*sample.bare, 'g', 17) : "-").toStdString() << std::endl;
            } else {
                shop.verify();
                require(!testing::Test::HasFailure(), "none of the failures above");
                std::cout << resident_megabytes() << std::endl;
            }
        } catch (const std::exception& error) {
            std::cout << "error " << error.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

/// A process that keeps a shop.
class ShopProcess {
public:
    /// `years` is empty for the shops of ten years.
    ShopProcess(const char* size, const QString& years) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{"--serve", size};
        if (!years.isEmpty()) arguments << "--years" << years;
        process_.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~ShopProcess() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished()) process_.kill();
    }
    ShopProcess(const ShopProcess&) = delete;
    ShopProcess& operator=(const ShopProcess&) = delete;

    /// Waits for the process to answer. Throws if it failed.
    QString answer() {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning)
                throw ScriptError(QString("the shop's process ended, with %1").arg(process_.exitCode()));
            process_.waitForReadyRead(100);
        }
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        if (line.startsWith("error ")) throw ScriptError(line.mid(6));
        return line;
    }

    QString ask(const QString& command) {
        process_.write((command + '\n').toUtf8());
        return answer();
    }

    Sample round() {
        const QStringList figures = ask("round").split(' ');
        return {figures[0].toDouble(), figures[1] == "-" ? std::nullopt : std::optional(figures[1].toDouble())};
    }

private:
    QProcess process_;
};

/// `rounds` is 0 for as many as there is time for. The shops take their rounds in turn.
std::vector<Result> measure(const Action& action, std::vector<ShopProcess*>& shops, int rounds) {
    std::cerr << "  " << action.name.toStdString() << '\n';
    if (action.unit != milliseconds) rounds = 1;  // only times vary
    for (ShopProcess* shop : shops) shop->ask("begin " + action.name);

    const QDeadlineTimer deadline(time_for_an_action * std::ssize(shops));
    const auto wanted = [&] { return rounds > 0 ? rounds : deadline.hasExpired() ? fewest_rounds : most_rounds; };
    std::vector<std::vector<Sample>> samples(shops.size());
    while (std::ssize(samples.front()) < wanted()) {
        for (std::size_t shop = 0; shop < shops.size(); ++shop) samples[shop].push_back(shops[shop]->round());
    }

    std::vector<Result> results;
    for (std::size_t shop = 0; shop < shops.size(); ++shop) {
        results.push_back({.action = action,
                           .sample = {median(samples[shop], &Sample::value), median(samples[shop], &Sample::bare)},
                           .resident_mb = shops[shop]->ask("end").toDouble()});
    }
    return results;
}

std::vector<Result> run(const QCommandLineParser& options) {
    const Actions actions = actions_named(options.value("only"));
    const int rounds = options.value("rounds").toInt();
    const QString years = options.value("years");
    ShopProcess small("small", years);
    std::optional<ShopProcess> large;
    if (!options.isSet("small")) large.emplace("large", years);
    std::vector<ShopProcess*> shops{&small};
    if (large) shops.push_back(&*large);
    std::cerr << "Making the shops\n";
    for (ShopProcess* shop : shops) shop->answer();

    std::vector<Result> results;
    for (const Action& action : actions) {
        std::vector<Result> in_each = measure(action, shops, rounds);
        if (large) in_each.back().in_small_shop = in_each.front().sample.value;
        results.push_back(in_each.back());
    }
    return results;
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
        {"serve", "Keep a shop of the <size> small or large, and take orders on the standard input.", "size"},
        {"years",
         "Make the large shop <count> years old, with 500 cards for each year and about 100 charges a day, and the "
         "small one as busy.",
         "count"},
    });
    options.process(qt);

    try {
        if (options.isSet("serve")) return serve(shop_size(options.value("serve") == "large", options.value("years")));
        const std::vector<Result> results = run(options);
        std::cout << (options.isSet("json") ? json_list(results) : markdown_table(results)).toStdString();
    } catch (const std::exception& error) {
        std::cerr << "perivane-bench: " << error.what() << '\n';
        return 1;
    }
}
