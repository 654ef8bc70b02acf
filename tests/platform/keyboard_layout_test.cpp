#include "app/platform/keyboard_layout.h"

#include <QProcess>
#include <cstdlib>
#include <gtest/gtest.h>
// Last: Xlib's macros (None, Success) would clash with the names above.
#include <X11/XKBlib.h>

namespace {

TEST(KeyboardLayout, FindsTheRussianGroupInTheSymbolsName) {
    const struct {
        const char* symbols;
        std::optional<int> group;
    } cases[] = {
        {"pc+us+ru:2+inet(evdev)", 1},
        {"pc+ru+us:2+inet(evdev)+group(alt_shift_toggle)", 0},
        {"pc+us+de:2+ru(phonetic):3+inet(evdev)", 2},
        {"pc+ru(winkeys)+inet(evdev)", 0},
        {"pc+us+de:2+inet(evdev)", std::nullopt},
        // An option's keys are no layout, whatever they are called.
        {"pc+us+inet(evdev)+ru", std::nullopt},
        {"pc+us+ru:x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(russianXkbGroup(QString::fromLatin1(c.symbols)), c.group) << c.symbols;
}

// Runs only on the private X server the test's wrapper starts: on a desktop it would switch the
// user's own keyboard.
TEST(KeyboardLayout, SwitchesToTheRussianGroupOnXServerWhereThereIsOne) {
    if (!std::getenv("KV_PRIVATE_X_SERVER")) GTEST_SKIP() << "needs the private X server";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const auto lockedGroup = [display] {
        XkbStateRec state;
        XkbGetState(display, XkbUseCoreKbd, &state);
        return int(state.locked_group);
    };
    const struct {
        const char* layouts;
        int groupBefore;
        int groupAfter;
    } cases[] = {{"us,ru", 0, 1}, {"ru,us", 1, 0}, {"us,de", 1, 1}, {"us", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layouts);
        ASSERT_EQ(QProcess::execute("setxkbmap", {"-layout", c.layouts}), 0);
        XkbLockGroup(display, XkbUseCoreKbd, c.groupBefore);
        XSync(display, False);
        ASSERT_EQ(lockedGroup(), c.groupBefore);

        activateRussianKeyboardLayout();
        EXPECT_EQ(lockedGroup(), c.groupAfter);
    }
    XCloseDisplay(display);
}

} // namespace
