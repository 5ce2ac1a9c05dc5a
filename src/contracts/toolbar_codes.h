#pragma once

#include <QString>
#include <initializer_list>

/// The codes of the frame's toolbar commands. A sheet lists those that it offers, in the order in which they stand.
namespace perivane::toolbar {

/// A command's code: its number, written with two digits.
struct Code {
    int number;
};

inline constexpr Code add{1};
inline constexpr Code erase{2};  // after a question
inline constexpr Code save{3};
inline constexpr Code abandon{4};
inline constexpr Code print_dialog{5};
inline constexpr Code make_report{6};
inline constexpr Code export_data{7};
inline constexpr Code sort{8};
inline constexpr Code compute{9};
inline constexpr Code previous_step{10};
inline constexpr Code next_step{11};
inline constexpr Code modify{12};
inline constexpr Code add_condition{13};
inline constexpr Code print{14};

/// The text that `activemenu` takes for `commands`, such as "0304" for save and abandon.
inline QString codes(std::initializer_list<Code> commands) {
    QString text;
    for (const Code command : commands) text += QString("%1").arg(command.number, 2, 10, QChar('0'));
    return text;
}

}  // namespace perivane::toolbar
