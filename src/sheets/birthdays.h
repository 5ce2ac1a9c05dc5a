#pragma once

#include <QDate>

#include "sheets/conditions.h"

namespace perivane {

/// Asks for the cards whose holder has a birthday on one of the days from `first` to `last`, in whichever year those
/// lie. In a year without 29 February that birthday is on the 28th. With `last` before `first` no card passes.
void add_birthday_condition(Conditions& conditions, QDate first, QDate last);

/// The same in SQL, for today and as many days after it as its one parameter ":p_days" says.
QString near_birthday_test();

/// How many days after today the birthday reminder and the birthday searches look: the look-ahead `g_i_srjg`, or none
/// while that is empty, as an empty day field of the birthday list is none. Today's birthdays are always near.
int birthday_look_ahead();

}  // namespace perivane
