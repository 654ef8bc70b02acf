#pragma once

#include <QString>
#include <optional>

// The cashier types Russian texts, so the program switches to the Russian layout at start. On
// X11 that is the keyboard's Russian XKB group, when the desktop configured one; elsewhere, or
// without such a group, the layout stays as the desktop set it.
void activateRussianKeyboardLayout();

// The group (0-based) of the Russian layout in an XKB symbols name such as
// "pc+us+ru:2+inet(evdev)"; nothing when no group is Russian.
std::optional<int> russianXkbGroup(const QString& symbolsName);
