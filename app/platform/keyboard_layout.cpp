#include "app/platform/keyboard_layout.h"

#include <QStringList>
#include <X11/XKBlib.h>
#include <memory>

std::optional<int> russianXkbGroup(const QString& symbolsName) {
    // Each part is a layout with its group after ":" ("ru:2"), or, without one, the first
    // layout (group 1) or an option's keys ("inet(evdev)") once the first layout was seen.
    bool firstLayoutSeen = false;
    for (const QString& part : symbolsName.split(u'+', Qt::SkipEmptyParts)) {
        const qsizetype colon = part.indexOf(u':');
        const QString layout = part.left(colon).section(u'(', 0, 0);
        int group = 0;
        if (colon >= 0) {
            bool ok = false;
            group = part.mid(colon + 1).toInt(&ok);
            if (!ok) continue;
        } else if (layout == QLatin1String("pc") || firstLayoutSeen) {
            continue;
        } else {
            firstLayoutSeen = true;
            group = 1;
        }
        if (layout == QLatin1String("ru") && group >= 1 && group <= XkbNumKbdGroups)
            return group - 1;
    }
    return std::nullopt;
}

void activateRussianKeyboardLayout() {
    // No X display (Wayland without XWayland, a console, tests offscreen): nothing to switch.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return;
    const std::unique_ptr<XkbDescRec, void (*)(XkbDescPtr)> keyboard(
        XkbAllocKeyboard(), [](XkbDescPtr k) { XkbFreeKeyboard(k, 0, True); });
    if (!keyboard || XkbGetNames(display.get(), XkbSymbolsNameMask, keyboard.get()) != Success ||
        !keyboard->names || keyboard->names->symbols == None)
        return;
    char* name = XGetAtomName(display.get(), keyboard->names->symbols);
    if (!name) return;
    const std::optional<int> group = russianXkbGroup(QString::fromLatin1(name));
    XFree(name);
    if (!group) return;
    XkbLockGroup(display.get(), XkbUseCoreKbd, unsigned(*group));
    XSync(display.get(), False);
}
