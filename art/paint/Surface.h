/*
 * Owning handles for cairo surfaces and contexts: going out of scope drops one reference, and an
 * empty handle releases nothing.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace art {

struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;

struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Context = std::unique_ptr<cairo_t, ContextRelease>;

} // namespace art
