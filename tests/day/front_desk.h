#pragma once

#include "day/installed_test.h"

namespace perivane::test {

/// The keys that an operator presses for each piece of work. Each ends with the keyboard back in the frame.
///
/// From outside, a box shows only its title, so it is for the test to look at what has been stored.
class FrontDesk : public InstalledTest {
protected:
    /// What is left out of a card or a charge stays as its form proposes it.
    struct Card {
        QString number, type, holder, birthday, money, uses, issuer, commission, settlement;
    };
    struct Charge {
        QString amount;  ///< money, or uses of a count card
        QString hairdresser, hairdressers_share, assistant, assistants_share, settlement;
    };

    void set_up_shop(const QString& name, const QString& city, const QString& password);
    /// Starts the program and logs in. Leaves the frame opening, with whatever notices it has.
    void log_in(const QString& account, const QString& password);
    /// Waits for a notice and presses its button.
    void acknowledge();
    /// Closes the frame as its window manager would, and returns the exit code.
    int quit();

    /// On the staff sheet: adds a line for each name and post, and saves.
    void add_staff(const std::vector<std::pair<QString, QString>>& staff);
    void issue(const Card& card);
    /// `amounts` are the money and, on a count card, the uses.
    void top_up(const QString& number, const QStringList& amounts);
    void charge_card(const QString& number, const Charge& charge);
    void charge_walk_in(const Charge& charge);

    /// Shows this month's work of the first of the staff.
    void show_work_of_first();
    /// Waits until the frame has the keyboard.
    void wait_for_frame() { wait_for(frame_title_); }
    /// Shows today's business statistics.
    void show_takings();
    /// Exports the list in front, and reads the file: its rows, with "|" between their cells.
    QStringList exported_as(const QString& name);
    /// Prints the list in front to a PDF file, and reads its pages.
    QStringList printed_as(const QString& name);

private:
    /// `commands` are those that the sheet in front has put on the toolbar.
    void press_toolbar(const QString& button, const QStringList& commands = {});
    void look_up(const QString& number);
    void fill_in(const Charge& charge);

    QString frame_title_;
};

}  // namespace perivane::test
