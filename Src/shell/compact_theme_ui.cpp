#include "shell/compact_theme_ui.h"

#include "core/fonts_ui.h"

#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/uilocale.h>

#include <fontconfig/fontconfig.h>
#include <gtk/gtk.h>

#include <iterator>
#include <string>
#include <system_error>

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

bool marksPrerendered = false;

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

// Asks a control made for the purpose its size, which sets up its kind and
// its style, and lets it go.
void SizeAndDrop(GtkWidget* control)
{
    g_object_ref_sink(control);
    GtkRequisition least{}, natural{};
    gtk_widget_get_preferred_size(control, &least, &natural);
    gtk_widget_destroy(control);
    g_object_unref(control);
}

// Lays out a line in `face` as a label of the display does.
void LayOutIn(const wxFont* face)
{
    if (!face || !face->IsOk())
        return;
    GtkWidget* label = gtk_label_new(nullptr);
    g_object_ref_sink(label);
    PangoLayout* layout = gtk_widget_create_pango_layout(label, "Ag 0123456789");
    pango_layout_set_font_description(layout, face->GetNativeFontInfo()->description);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    g_object_unref(layout);
    gtk_widget_destroy(label);
    g_object_unref(label);
}

// Looks up the theme's arrow of a drop-down list as the style does (the
// symbolic icon at 16 pixels) and loads it once, in a colour of its own (the
// drawing recolours it).  The first icon looked up loads the icon themes'
// indexes, and the first symbolic icon loaded starts its image loader:
// without this the main window's first drawing pays for both.
void LoadListArrow()
{
    GtkIconInfo* info = gtk_icon_theme_lookup_icon_for_scale(gtk_icon_theme_get_default(), "pan-down-symbolic", 16, 1,
                                                             GTK_ICON_LOOKUP_USE_BUILTIN);
    if (!info)
        return;
    const GdkRGBA ink{0.2, 0.2, 0.2, 1.0};
    if (GdkPixbuf* image = gtk_icon_info_load_symbolic(info, &ink, nullptr, nullptr, nullptr, nullptr, nullptr))
        g_object_unref(image);
    g_object_unref(info);
}

GtkWidget* Framed(GtkWidget* inside)
{
    GtkWidget* frame = gtk_frame_new(nullptr);
    gtk_container_add(GTK_CONTAINER(frame), inside);
    return frame;
}

GtkWidget* Scrolled(GtkWidget* inside)
{
    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_container_add(GTK_CONTAINER(scrolled), inside);
    return scrolled;
}

}  // namespace

bool WarmToolkitStep(int step)
{
    // The main window's own faces and kinds of controls first, then the
    // other shared faces.
    using FirstUse = void (*)();
    static const FirstUse uses[] = {
        [] {
            if (!marksPrerendered)
                WarmThemeImages();
        },
        [] { LayOutIn(FontGui); },
        // A window's first question for its layout direction builds the
        // toolkit's table of languages.
        [] { (void)wxUILocale::GetCurrent().GetLayoutDirection(); },
        [] { LayOutIn(Font11ArialBold); },
        [] { SizeAndDrop(gtk_button_new_with_label("Ag")); },
        [] { SizeAndDrop(gtk_entry_new()); },
        [] { SizeAndDrop(Framed(gtk_radio_button_new_with_label(nullptr, "Ag"))); },
        [] { SizeAndDrop(gtk_check_button_new_with_label("Ag")); },
        [] { LayOutIn(Font10Bold); },
        [] { LayOutIn(Font13Bold); },
        [] { SizeAndDrop(Scrolled(gtk_text_view_new())); },
        [] { SizeAndDrop(gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, nullptr)); },
        [] { SizeAndDrop(gtk_combo_box_text_new()); },
        [] { LayOutIn(Font11); },
        [] { LayOutIn(Font8Light); },
        [] { LayOutIn(Font8Modern); },
        [] { LayOutIn(Font12Bold); },
        [] { LayOutIn(Font16Bold); },
        // Last: only some contests' main windows have a drop-down list.
        LoadListArrow,
    };
    if (step < 0 || step >= static_cast<int>(std::size(uses)))
        return false;
    uses[step]();
    return true;
}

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
    marksPrerendered = DefaultThemeWithPrerenderedMarks(screen);
    const std::string css = std::string(CompactCss) + (marksPrerendered ? PrerenderedMarksCss() : "");
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr))
        gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);  // the screen keeps its own reference
    installed = true;
}

FontConfigLoadAhead::FontConfigLoadAhead()
{
    try {
        // Safe beside the text library's own load: the first configuration
        // made is kept, a second one is let go.
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // no thread: the first line laid out loads it
    }
}

FontConfigLoadAhead::~FontConfigLoadAhead()
{
    if (loader_.joinable())
        loader_.join();
}
