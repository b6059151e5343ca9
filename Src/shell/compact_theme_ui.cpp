#include "shell/compact_theme_ui.h"

#include <gtk/gtk.h>

#include <string>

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

// The default theme draws the marks of checked and mixed check and radio
// buttons from vector images when the vector image loader is installed, and
// from the same marks rendered ahead when it is not.  The first vector image
// loads that loader and its libraries, some 15 ms of the start; the marks
// rendered ahead come with the toolkit and need no loader.  The style takes
// them, for the default theme only (another theme draws its own marks).
struct PrerenderedMark {
    const char* selector;
    const char* resource;  // the toolkit's own
};
const PrerenderedMark PrerenderedMarks[] = {
    {"check:checked", "/org/gtk/libgtk/theme/Adwaita/assets/check-symbolic.symbolic.png"},
    {"check:indeterminate, radio:indeterminate", "/org/gtk/libgtk/theme/Adwaita/assets/dash-symbolic.symbolic.png"},
    {"radio:checked", "/org/gtk/libgtk/theme/Adwaita/assets/bullet-symbolic.symbolic.png"},
};

// The rules that draw the marks from the images above, recoloured as the
// theme recolours its own.
std::string PrerenderedMarksCss()
{
    std::string css;
    for (const PrerenderedMark& mark : PrerenderedMarks)
        css += std::string(mark.selector) + " {\n    -gtk-icon-source: -gtk-recolor(url(\"resource://" + mark.resource +
               "\"));\n}\n";
    return css;
}

// The theme in use is the toolkit's default one (light or dark), and the
// toolkit has the default theme's marks rendered ahead.
bool DefaultThemeWithPrerenderedMarks(GdkScreen* screen)
{
    gchar* name = nullptr;
    if (const gchar* forced = g_getenv("GTK_THEME"); forced && *forced)
        name = g_strdup(forced);
    else if (GtkSettings* settings = gtk_settings_get_for_screen(screen))
        g_object_get(settings, "gtk-theme-name", &name, nullptr);
    const bool defaultTheme = name && (g_strcmp0(name, "Adwaita") == 0 || g_strcmp0(name, "Adwaita-dark") == 0 ||
                                       g_str_has_prefix(name, "Adwaita:"));
    g_free(name);
    if (!defaultTheme)
        return false;
    for (const PrerenderedMark& mark : PrerenderedMarks) {
        if (!g_resources_get_info(mark.resource, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr))
            return false;
    }
    return true;
}

}  // namespace

void InstallCompactTheme()
{
    static bool installed = false;
    GdkScreen* screen = gdk_screen_get_default();
    if (installed || !screen)
        return;
    const bool marksPrerendered = DefaultThemeWithPrerenderedMarks(screen);
    const std::string css = std::string(CompactCss) + (marksPrerendered ? PrerenderedMarksCss() : "");
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr))
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);  // the screen keeps its own reference
    installed = true;
}
