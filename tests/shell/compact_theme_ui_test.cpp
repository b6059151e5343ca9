// The start's early load of the theme's images.
#include "shell/compact_theme_ui.h"

#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>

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
