#pragma once
// The codes of the keys the program reads. A key text is one code page 437 byte, or byte 0
// followed by the PC scan code of an extended key (F1 is "\0;": scan code 59, the code of
// ";"). A menu that reads only the last byte of a key text therefore takes F1 and ";" alike.

#include <string>

namespace orvex {
namespace key {

// Scan codes of the extended keys.
inline constexpr int kCtrlSpace = 3;
inline constexpr int kF1 = 59;
inline constexpr int kF2 = 60;
inline constexpr int kF3 = 61;
inline constexpr int kF4 = 62;
inline constexpr int kF5 = 63;
inline constexpr int kF6 = 64;
inline constexpr int kF7 = 65;
inline constexpr int kF8 = 66;
inline constexpr int kF9 = 67;
inline constexpr int kF10 = 68;
inline constexpr int kF11 = 133;
inline constexpr int kF12 = 134;
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
inline constexpr int kCtrlLeft = 115;
inline constexpr int kCtrlRight = 116;

// Codes of one-byte keys.
inline constexpr char kCtrlC = 3;
inline constexpr char kCtrlD = 4;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kEnter = 13;
inline constexpr char kCtrlT = 20;
inline constexpr char kEsc = 27;

}  // namespace key

// The key text of an extended key.
inline std::string ExtendedKey(int scanCode) {
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

// The key text of a one-byte key.
inline std::string ByteKey(char code) {
  return std::string(1, code);
}

}  // namespace orvex
