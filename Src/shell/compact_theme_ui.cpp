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

}  // namespace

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
