/*
 * Holds a picture as rows of four-byte pixels (red, green, blue, and alpha that is not multiplied
 * into the colour) and draws shapes and other pictures into it. The shape methods give Paint a
 * coverage function; Paint clips the box to the picture and has Blend mix the colour into each
 * pixel. Draw clips for itself and reads its source through Sample. Blend leaves Touch to these
 * two callers, which call it once after their loops.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Length of the overlap of [a0, a1] with the pixel span [p, p + 1].
float Overlap(float a0, float a1, int p) {
    return Clamp01(std::min(a1, static_cast<float>(p + 1)) - std::max(a0, static_cast<float>(p)));
}

}  // namespace

// The atomic counter gives pictures made on different threads different ids. Relaxed order is
// enough, since the number guards no other data.
std::uint64_t Image::NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Image::Image(int width, int height, Color fill) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Image: negative size " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    width_ = width;
    height_ = height;
    // The sides are widened before multiplying, so a large picture does not overflow int.
    bytes_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    Fill(fill);
}

// Copies the size and the pixels but does not carry over the other picture's id or revision.
Image::Image(const Image& other)
    : width_(other.width_), height_(other.height_), bytes_(other.bytes_) {}

Image& Image::operator=(const Image& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        bytes_ = other.bytes_;
        // With a fresh id the revision can restart at 0 without repeating an earlier pair of id
        // and revision.
        id_ = NextId();
        revision_ = 0;
    }
    return *this;
}

Image::Image(Image&& other) noexcept
    : width_(other.width_), height_(other.height_), bytes_(std::move(other.bytes_)) {
    // The source becomes an empty picture. Left at its old size, it would let Pixel pass its range
    // check and index bytes that are gone.
    other.width_ = 0;
    other.height_ = 0;
    other.bytes_.clear();
    other.Touch();
}

Image& Image::operator=(Image&& other) noexcept {
    // Without this check, moving a picture onto itself would end by clearing it.
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        bytes_ = std::move(other.bytes_);
        id_ = NextId();
        revision_ = 0;
        other.width_ = 0;
        other.height_ = 0;
        other.bytes_.clear();
        other.Touch();
    }
    return *this;
}

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Image::Pixel: (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside " + std::to_string(width_) + " x " +
                                std::to_string(height_));
    }
    // Rows follow each other without padding: in a picture 10 wide, (3, 2) is pixel 23 and starts
    // at byte 92.
    const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Image::SetPixel: (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") is outside " + std::to_string(width_) +
                                " x " + std::to_string(height_));
    }
    std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    p[0] = Color::ToByte(c.r);
    p[1] = Color::ToByte(c.g);
    p[2] = Color::ToByte(c.b);
    p[3] = Color::ToByte(c.a);
    Touch();
}

std::uint8_t* Image::MutableData() {
    // Touch runs when the pointer is handed out, not when bytes are written through it, so ask for
    // the pointer again before a later round of changes.
    Touch();
    return bytes_.data();
}

void Image::Fill(Color c) {
    const std::uint8_t px[4] = {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                                Color::ToByte(c.a)};
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        std::copy(px, px + 4, &bytes_[i]);
    }
    Touch();
}

// Lays the colour over one pixel, its alpha scaled by coverage. There is no range check: x and y
// must lie inside the picture, which Paint and Draw ensure by clipping.
void Image::Blend(int x, int y, Color c, float coverage) {
    const float sa = c.a * coverage;
    // Leaving early also avoids dividing zero by zero below when the pixel is fully transparent.
    if (sa <= 0.0f) {
        return;
    }
    std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
    const float da = p[3] / 255.0f;
    // Opaque white at coverage 0.5 over opaque black gives sa = 0.5, da = 1 and oa = 1, so each
    // colour channel comes out at 0.5.
    const float oa = sa + da * (1.0f - sa);
    auto channel = [&](std::uint8_t dst, float src) {
        const float d = dst / 255.0f;
        return Color::ToByte((src * sa + d * da * (1.0f - sa)) / oa);
    };
    p[0] = channel(p[0], c.r);
    p[1] = channel(p[1], c.g);
    p[2] = channel(p[2], c.b);
    p[3] = Color::ToByte(oa);
}

// The box runs up to but not including x1 and y1. One that lies outside the picture is clipped to
// nothing and the loops do not run.
template <class Coverage>
void Image::Paint(int x0, int y0, int x1, int y1, Color c, Coverage coverage) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Blend(x, y, c, coverage(x, y));
        }
    }
    Touch();
}

void Image::FillRect(float x, float y, float width, float height, Color c) {
    // Rounding outwards takes in partly covered edge pixels: x = 1.25 with width 2 visits columns
    // 1, 2 and 3, covered 0.75, 1 and 0.25.
    Paint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
          static_cast<int>(std::ceil(x + width)), static_cast<int>(std::ceil(y + height)), c,
          [&](int px, int py) { return Overlap(x, x + width, px) * Overlap(y, y + height, py); });
}

void Image::FillRoundedRect(float x, float y, float width, float height, float radius, Color c) {
    // A larger radius would make hx or hy negative; a 40 x 20 box allows at most 10, which rounds
    // its short sides completely.
    radius = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    const float cx = x + width * 0.5f;
    const float cy = y + height * 0.5f;
    const float hx = width * 0.5f - radius;
    const float hy = height * 0.5f - radius;
    Paint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
          static_cast<int>(std::ceil(x + width)), static_cast<int>(std::ceil(y + height)), c,
          [&](int px, int py) {
              // Signed distance from the pixel centre to the rounded box.
              const float qx = std::abs(static_cast<float>(px) + 0.5f - cx) - hx;
              const float qy = std::abs(static_cast<float>(py) + 0.5f - cy) - hy;
              // For a centre beyond the inner box, outside is the distance to it and inside is 0;
              // within it, outside is 0 and inside is negative. The sum therefore works for both.
              const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
              const float inside = std::min(std::max(qx, qy), 0.0f);
              // The edge fades over one pixel: a distance of -0.5 gives full coverage, 0 gives
              // half and 0.5 gives none.
              return Clamp01(0.5f - (outside + inside - radius));
          });
}

void Image::FillCircle(float cx, float cy, float radius, Color c) {
    // A thickness equal to the radius makes inner 0, which FillRing draws without a hole.
    FillRing(cx, cy, radius, radius, c);
}

void Image::FillRing(float cx, float cy, float radius, float thickness, Color c) {
    const float inner = radius - thickness;
    Paint(static_cast<int>(std::floor(cx - radius)), static_cast<int>(std::floor(cy - radius)),
          static_cast<int>(std::ceil(cx + radius)), static_cast<int>(std::ceil(cy + radius)), c,
          [&](int px, int py) {
              const float d = std::hypot(static_cast<float>(px) + 0.5f - cx,
                                         static_cast<float>(py) + 0.5f - cy);
              const float outer = Clamp01(radius - d + 0.5f);
              // The smaller of the two edge coverages counts. With radius 10 and thickness 3, a
              // centre at distance 7 has outer 1 but lies on the inner edge, so it gets 0.5.
              return inner > 0.0f ? std::min(outer, Clamp01(d - inner + 0.5f)) : outer;
          });
}

// Takes u and v in pixels, with pixel centres at .5, and blends the four nearest pixels. The
// picture must not be empty, or the upper bounds of the clamps fall below 0; Resized and Draw
// check this first.
Color Image::Sample(float u, float v) const {
    // Edges clamp; colours are weighted by alpha so transparent neighbours do not darken edges.
    const float fx = std::clamp(u - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = std::clamp(v - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // On the last column or row the neighbour is the pixel itself, so nothing past the edge is
    // read.
    const int jx = std::min(ix + 1, width_ - 1);
    const int jy = std::min(iy + 1, height_ - 1);
    const float tx = fx - static_cast<float>(ix);
    const float ty = fy - static_cast<float>(iy);
    const int xs[4] = {ix, jx, ix, jx};
    const int ys[4] = {iy, iy, jy, jy};
    // The weights add up to 1. In a picture wide enough, u = 2.75 gives fx = 2.25, so column 2
    // counts 0.75 and column 3 counts 0.25.
    const float ws[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
    float r = 0, g = 0, b = 0, a = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(ys[k]) * width_ + xs[k]) * 4u];
        const float pa = ws[k] * p[3] / 255.0f;
        r += pa * p[0] / 255.0f;
        g += pa * p[1] / 255.0f;
        b += pa * p[2] / 255.0f;
        a += pa;
    }
    // The sums are weighted by alpha, so dividing by a gives the plain colour back; with a = 0
    // there is no colour to recover.
    return a > 0.0f ? Color{r / a, g / a, b / a, a} : Color::Clear();
}

Image Image::Resized(int width, int height) const {
    Image out(width, height);
    if (Empty() || out.Empty()) {
        return out;
    }
    const float sx = static_cast<float>(width_) / static_cast<float>(width);
    const float sy = static_cast<float>(height_) / static_cast<float>(height);
    // Enough bilinear taps per new pixel to cover its footprint in this picture.
    const int nx = std::max(1, static_cast<int>(std::ceil(sx)));
    // Shrinking 100 pixels to 40 gives a ratio of 2.5 and so 3 taps along that side; enlarging
    // needs just 1.
    const int ny = std::max(1, static_cast<int>(std::ceil(sy)));
    const float weight = 1.0f / static_cast<float>(nx * ny);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < ny; ++j) {
                for (int i = 0; i < nx; ++i) {
                    // Taps sit at the centres of equal cells within the new pixel, at 0.25 and
                    // 0.75 of it for two taps, and are then scaled to source pixels.
                    const Color c = Sample((static_cast<float>(x) + (i + 0.5f) / nx) * sx,
                                           (static_cast<float>(y) + (j + 0.5f) / ny) * sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            std::uint8_t* p = &out.bytes_[(static_cast<std::size_t>(y) * width + x) * 4u];
            if (a > 0.0f) {
                p[0] = Color::ToByte(r / a);
                p[1] = Color::ToByte(g / a);
                p[2] = Color::ToByte(b / a);
                // Colour is divided by the summed alpha, but alpha by the number of taps: one
                // opaque and one clear tap give the opaque one's colour at half alpha.
                p[3] = Color::ToByte(a * weight);
            }
        }
    }
    return out;
}

void Image::Draw(const Image& src, float x, float y, float width, float height, Color tint) {
    if (src.Empty() || width <= 0.0f || height <= 0.0f) {
        return;
    }
    const float sx = static_cast<float>(src.width_) / width;
    const float sy = static_cast<float>(src.height_) / height;
    // Clipping changes the loop limits alone. Sample positions still count from x and y, so a
    // picture partly off the left side is cut there, not squeezed.
    const int x0 = std::max(static_cast<int>(std::floor(x)), 0);
    const int y0 = std::max(static_cast<int>(std::floor(y)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(x + width)), width_);
    const int y1 = std::min(static_cast<int>(std::ceil(y + height)), height_);
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            // Edge pixels that the target box covers in part are blended in part, so a box at a
            // fractional position gets soft edges.
            const float cover = Overlap(x, x + width, px) * Overlap(y, y + height, py);
            const Color s = src.Sample((static_cast<float>(px) + 0.5f - x) * sx,
                                       (static_cast<float>(py) + 0.5f - y) * sy) *
                            tint;
            Blend(px, py, s, cover);
        }
    }
    Touch();
}

}  // namespace engine
