/*
 * Builds, combines, inverts and takes apart 2D affine transforms. A node's world matrix comes from
 * multiplying these along its parents, and the inverse brings world points back into a parent's
 * space.
 */
#include "engine/Math.h"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Affine2 Affine2::Trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad;
    // Most nodes are not turned: the cosine and sine of +-0 are 1 and +-0 exactly.
    float cs = 1, sn = r;
    if (r != 0) {
        cs = std::cos(r);
        sn = std::sin(r);
    }
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

// The right-hand transform is applied first, so a parent's matrix times a child's local one maps
// child space to the outer space.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,
            a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine2::Inverse(Affine2& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        out = {};
        return false;
    }
    float inv = 1.0f / det;
    // The result must be a different object from this one, whose members are still read after the
    // first writes.
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

float Affine2::RotationDegrees() const {
    if (b == 0 && a > 0) return b;  // atan2(+-0, x > 0) is +-0 exactly
    return std::atan2(b, a) / kDegToRad;
}

Vec2 Affine2::Scale() const {
    // The sign goes to y: a mirrored matrix with a = -2 and d = 3 reads as scale (2, -3), which
    // together with its rotation of 180 degrees rebuilds the same matrix.
    float sx = std::sqrt(a * a + b * b);
    float det = a * d - b * c;
    float sy = sx > 0 ? det / sx : std::sqrt(c * c + d * d);
    return {sx, sy};
}

}  // namespace engine
