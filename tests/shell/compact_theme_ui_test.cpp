// The compact style and the marks the default theme draws from.
#include "shell/compact_theme_ui.h"

#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// The vector image loader's library is in this process.
bool VectorLoaderLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("librsvg") != std::string::npos)
            return true;
    }
    return false;
}

struct MarkPixels {
    int blue = 0;   // the checked button's fill
    int white = 0;  // its mark
};

// Draws `button` alone, off the screen, and counts the pixels of its mark's
// square (13 pixels, one pixel in from the left).
MarkPixels DrawnMark(GtkWidget* button)
{
    GtkWidget* window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), button);
    gtk_widget_show_all(window);
    for (int i = 0; i < 50 && gtk_events_pending(); ++i)
        gtk_main_iteration_do(FALSE);
    MarkPixels found;
    GdkPixbuf* image = gtk_offscreen_window_get_pixbuf(GTK_OFFSCREEN_WINDOW(window));
    if (image) {
        const int channels = gdk_pixbuf_get_n_channels(image);
        const int stride = gdk_pixbuf_get_rowstride(image);
        const guchar* pixels = gdk_pixbuf_get_pixels(image);
        for (int y = 0; y < std::min(13, gdk_pixbuf_get_height(image)); ++y) {
            for (int x = 1; x < std::min(14, gdk_pixbuf_get_width(image)); ++x) {
                const guchar* p = pixels + y * stride + x * channels;
                if (p[2] > 180 && p[0] < 120)
                    ++found.blue;
                else if (p[0] > 230 && p[1] > 230 && p[2] > 230)
                    ++found.white;
            }
        }
        g_object_unref(image);
    }
    gtk_widget_destroy(window);
    return found;
}

}  // namespace

TEST(CompactTheme, TheDefaultThemesMarksAreDrawnWithoutTheVectorLoader)
{
    // Checked, mixed and selected marks are drawn (white on the checked
    // fill), and drawing them loaded no vector image loader.
    gchar* theme = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &theme, nullptr);
    const bool defaultTheme = g_strcmp0(theme, "Adwaita") == 0 && !g_getenv("GTK_THEME");
    g_free(theme);
    if (!defaultTheme)
        GTEST_SKIP() << "another theme draws its own marks";
    if (VectorLoaderLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded it";

    GtkWidget* check = gtk_check_button_new();
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(check), TRUE);
    GtkWidget* mixed = gtk_check_button_new();
    gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(mixed), TRUE);
    GtkWidget* radio = gtk_radio_button_new(nullptr);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(radio), TRUE);
    const struct {
        const char* name;
        GtkWidget* button;
    } buttons[] = {{"checked", check}, {"mixed", mixed}, {"radio", radio}};
    for (const auto& b : buttons) {
        const MarkPixels mark = DrawnMark(b.button);
        EXPECT_GT(mark.blue, 20) << b.name;
        EXPECT_GT(mark.white, 3) << b.name;
    }
    EXPECT_FALSE(VectorLoaderLoaded());
}
