#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A picture in memory: width x height pixels of 8-bit red, green, blue and alpha, not
// premultiplied. Row 0 is the top row, as in image files. Sprites are drawn into these at
// start-up; the renderer uploads each image once and again only after it changed.
class Image {
  public:
    Image() = default;
    // Throws std::invalid_argument for a negative size.
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // A number no other image in this process has; copies get their own.
    std::uint64_t Id() const { return id_; }
    // Changes with every write, so a cached copy can tell it is stale.
    std::uint64_t Revision() const { return revision_; }

    // Throws std::out_of_range outside the image.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // The raw bytes, RGBA per pixel, row by row from the top.
    const std::uint8_t* Data() const { return bytes_.data(); }
    std::uint8_t* MutableData();

    void Fill(Color c);

    // Shapes in pixel coordinates of this image (x right, y down), painted over what is there
    // with alpha blending; edges are smoothed over about one pixel. Parts outside are clipped.
    void FillRect(float x, float y, float width, float height, Color c);
    void FillRoundedRect(float x, float y, float width, float height, float radius, Color c);
    void FillCircle(float cx, float cy, float radius, Color c);
    // A ring between radius - thickness and radius.
    void FillRing(float cx, float cy, float radius, float thickness, Color c);
    // Paints `src` over this image with its top left corner at (x, y), scaled to
    // width x height pixels (sampled at pixel centres, bilinear), tinted by `tint`.
    void Draw(const Image& src, float x, float y, float width, float height,
              Color tint = Color::White());

    // This picture resampled to width x height pixels; shrinking averages what each new pixel
    // covers, so small copies of large pictures stay smooth.
    Image Resized(int width, int height) const;

    // A copy or a moved-to image is a new image with its own Id; a moved-from one is empty.
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

  private:
    template <class Coverage>
    void Paint(int x0, int y0, int x1, int y1, Color c, Coverage coverage);
    void Blend(int x, int y, Color c, float coverage);
    // Bilinear, at a point in pixel units; colours are weighted by alpha.
    Color Sample(float u, float v) const;
    void Touch() { ++revision_; }

    static std::uint64_t NextId();

    int width_ = 0;
    int height_ = 0;
    std::uint64_t id_ = NextId();
    std::uint64_t revision_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
