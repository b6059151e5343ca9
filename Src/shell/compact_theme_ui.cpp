#include "shell/compact_theme_ui.h"

#include <gtk/gtk.h>

namespace {

// The theme's paddings and minimum sizes are for touch-sized controls; these
// are those of the classic desktop controls the layouts were made for.
const char CompactCss[] = R"css(
entry {
    min-height: 0;
    padding: 1px 2px;
}
button {
    min-height: 0;
    min-width: 0;
    padding: 0 4px;
}
checkbutton, radiobutton {
    min-height: 0;
    padding: 0;
}
checkbutton check, radiobutton radio {
    min-width: 13px;
    min-height: 13px;
    margin: 0 4px 0 1px;
    padding: 0;
}
spinbutton, spinbutton entry {
    min-height: 0;
}
spinbutton button {
    min-height: 0;
    min-width: 0;
    padding: 0 2px;
}
combobox button, combobox entry {
    min-height: 0;
    padding-top: 1px;
    padding-bottom: 1px;
}
)css";

// A symbolic image as the toolkit recolours one: a style sheet over an
// included image, 16 pixels square.  The included image is a circle.
const char SymbolicImage[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xi=\"http://www.w3.org/2001/XInclude\" width=\"16\" height=\"16\">\n"
    " <style type=\"text/css\">rect,circle,path { fill: #2e3436 !important; }</style>\n"
    " <xi:include href=\"data:text/xml;base64,"
    // <svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><circle cx="8" cy="8" r="4"/></svg>
    "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIxNiIgaGVpZ2h0PSIxNiI+"
    "PGNpcmNsZSBjeD0iOCIgY3k9IjgiIHI9IjQiLz48L3N2Zz4=\"/>\n"
    "</svg>\n";

}  // namespace

bool WarmThemeImages()
{
    GInputStream* stream = g_memory_input_stream_new_from_data(SymbolicImage, sizeof SymbolicImage - 1, nullptr);
    GdkPixbuf* image = gdk_pixbuf_new_from_stream_at_scale(stream, 16, 16, TRUE, nullptr, nullptr);
    g_object_unref(stream);
    if (!image)
        return false;
    g_object_unref(image);
    return true;
}

void InstallCompactTheme()
{
    static bool installed = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || !screen)
        return;
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, CompactCss, -1, nullptr))
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);  // the screen keeps its own reference
    installed = true;
}
