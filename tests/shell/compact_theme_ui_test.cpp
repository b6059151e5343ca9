// The first uses of the toolkit the start makes ahead.
#include "shell/compact_theme_ui.h"

#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

TEST(CompactTheme, TheEarlyLoadMakesItsImageWithTheLoaderTheMarksNeed)
{
    // The image is made through the vector image loader, the one the
    // theme's check and radio marks are drawn with.
    bool vectorLoader = false;
    GSList* formats = gdk_pixbuf_get_formats();
    for (GSList* f = formats; f; f = f->next) {
        gchar* name = gdk_pixbuf_format_get_name(static_cast<GdkPixbufFormat*>(f->data));
        vectorLoader = vectorLoader || g_strcmp0(name, "svg") == 0;
        g_free(name);
    }
    g_slist_free(formats);
    if (!vectorLoader)
        GTEST_SKIP() << "no vector image loader on this system";
    EXPECT_TRUE(WarmThemeImages());
}

TEST(CompactTheme, TheFirstUsesMadeAheadEndAndLeaveNoWindowBehind)
{
    // Each step makes its faces and controls and lets them go (a toolkit
    // warning fails the test); the steps come to an end.
    GList* before = gtk_window_list_toplevels();
    const guint windows = g_list_length(before);
    g_list_free(before);
    int steps = 0;
    while (steps < 100 && WarmToolkitStep(steps))
        ++steps;
    EXPECT_GT(steps, 1);
    EXPECT_LT(steps, 100);
    EXPECT_FALSE(WarmToolkitStep(-1));
    GList* after = gtk_window_list_toplevels();
    EXPECT_EQ(g_list_length(after), windows);
    g_list_free(after);
}
