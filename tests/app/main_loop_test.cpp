// The main loop's key table: what each function key does in each state.
#include <gtest/gtest.h>

#include "app/app.h"

namespace {

TEST(MainLoop, KeyDecisions) {
    using A = key_action;
    struct row {
        int code;
        browse_kind source;
        bool auto_mode, coat;
        A action;
    };
    const row rows[] = {
        {59, browse_none, false, false, A::help},
        {60, browse_builtin, true, true, A::enter_blazon},
        {61, browse_builtin, false, false, A::locate_builtin},
        {62, browse_none, false, false, A::locate_user},
        {63, browse_none, false, true, A::none},     // nothing browsed
        {63, browse_user, true, false, A::previous}, // works in auto mode too
        {64, browse_builtin, true, false, A::none},  // F6 waits while auto mode runs
        {64, browse_builtin, false, false, A::next},
        {64, browse_none, false, false, A::none},
        {65, browse_user, false, false, A::none}, // no coat drawn
        {65, browse_none, false, true, A::delete_record},
        {66, browse_none, false, true, A::none},
        {66, browse_user, false, false, A::toggle_auto},
        {67, browse_none, false, true, A::print}, // the coat stays printable after browsing
        {67, browse_builtin, false, false, A::none},
        {68, browse_none, false, true, A::save_pcx},
        {84, browse_builtin, true, true, A::exit_program},
        {85, browse_builtin, false, true, A::none},  // Shift-F2: not a command
        {133, browse_builtin, false, true, A::none}, // F11
        {72, browse_builtin, false, true, A::none},  // an arrow
    };
    for (const row& r : rows)
        EXPECT_EQ(decide_key(r.code, r.source, r.auto_mode, r.coat), r.action)
            << "code " << r.code << " source " << r.source << " auto " << r.auto_mode;
}

} // namespace
