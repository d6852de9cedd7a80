#pragma once
// The few entry points of cairo, Pango and GDK that the drawing surface and the text measurer use
// beside the toolkit. The toolkit brings these libraries, but the project installs no development
// files for them, so they are declared here.

#include <wx/dc.h>

extern "C" {
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_options cairo_font_options_t;
typedef struct _cairo_matrix {
    double xx, yx, xy, yy, x0, y0;
} cairo_matrix_t;
cairo_font_options_t* cairo_font_options_create(void);
cairo_font_options_t* cairo_font_options_copy(const cairo_font_options_t* original);
void cairo_font_options_destroy(cairo_font_options_t* options);
void cairo_get_font_options(cairo_t* cr, cairo_font_options_t* options);
void cairo_set_font_options(cairo_t* cr, const cairo_font_options_t* options);
void cairo_font_options_set_hint_metrics(cairo_font_options_t* options, int hint);
void cairo_get_matrix(cairo_t* cr, cairo_matrix_t* matrix);
void cairo_set_matrix(cairo_t* cr, const cairo_matrix_t* matrix);
cairo_surface_t* cairo_get_target(cairo_t* cr);
int cairo_surface_get_type(cairo_surface_t* surface);
cairo_surface_t* cairo_image_surface_create(int format, int width, int height);
void cairo_surface_destroy(cairo_surface_t* surface);
cairo_t* cairo_create(cairo_surface_t* target);
void cairo_destroy(cairo_t* cr);

typedef struct _PangoLayout PangoLayout;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoFontDescription PangoFontDescription;
PangoLayout* pango_cairo_create_layout(cairo_t* cr);
PangoFontMap* pango_cairo_font_map_get_default(void);
double pango_cairo_font_map_get_resolution(PangoFontMap* fontmap);
void pango_cairo_font_map_set_resolution(PangoFontMap* fontmap, double dpi);
void pango_layout_set_font_description(PangoLayout* layout, const PangoFontDescription* desc);
void pango_layout_set_text(PangoLayout* layout, const char* text, int length);
void pango_layout_get_pixel_size(PangoLayout* layout, int* width, int* height);
PangoFontDescription* pango_font_description_copy(const PangoFontDescription* desc);
void pango_font_description_free(PangoFontDescription* desc);
void g_object_unref(void* object);

typedef struct _GdkScreen GdkScreen;
GdkScreen* gdk_screen_get_default(void);
double gdk_screen_get_resolution(GdkScreen* screen);
}

namespace cairotext {

// cairo_hint_metrics_t
enum : int { HINT_METRICS_DEFAULT = 0, HINT_METRICS_OFF = 1 };
// cairo_surface_type_t and cairo_format_t
enum : int { SURFACE_TYPE_IMAGE = 0 };
enum : int { FORMAT_ARGB32 = 0 };

// The cairo context a device context draws and measures with; null when the toolkit's graphics
// context is not a cairo one.
cairo_t* CairoContextOf(wxDC& dc);

} // namespace cairotext
