#pragma once
// Numbers as text: the plain form, numeric templates, and numbers read from typed text.
// Single-precision values are rounded half-up on their exact decimal expansion.

#include <string>
#include <string_view>

#include "screen/Screen.h"

namespace orvex {

// The plain text form: a blank or "-", then up to seven significant digits, in exponent
// form ("1E+07") when the value needs it.
std::string NumberToText(float x);

// The number formatted through a template such as "###.##mA" or "#,###.### Volts". A
// template without a numeric field, or with 25 or more positions, is an illegal call.
std::string FormatUsing(std::string_view templ, float x);

// Prints FormatUsing at the cursor in the current colours, then goes to the next row.
void PrintUsing(Screen& screen, std::string_view templ, float x);

// The number at the start of a typed text (blanks skipped, E or D exponents, &H hex, &O
// octal); reading stops at the first character that cannot continue it; no number is 0.
double NumberFromText(std::string_view text);

// Nearest integer, halves to the even neighbour.
int RoundToInteger(double x);
// The largest integer not above x.
int FloorToInteger(double x);

}  // namespace orvex
