/*
 * Builds sprites and refuses ones that could not be drawn. FromPixelsPerUnit only works out the
 * size and leaves the other checks to the constructor.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {

Sprite::Sprite(std::string name, std::shared_ptr<const Image> image, Vector2 size)
    : name_(std::move(name)), image_(std::move(image)), size_(size) {
    // The messages use the members because the parameters have already been moved from.
    if (!image_ || image_->Empty()) {
        throw std::invalid_argument("Sprite '" + name_ + "': no picture");
    }
    // Written as negations so that NaN is refused as well.
    if (!(size_.x > 0.0f) || !(size_.y > 0.0f)) {
        throw std::invalid_argument("Sprite '" + name_ + "': size must be positive, got " +
                                    std::to_string(size_.x) + " x " + std::to_string(size_.y));
    }
}

Sprite Sprite::FromPixelsPerUnit(std::string name, std::shared_ptr<const Image> image,
                                 float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f)) {
        throw std::invalid_argument("Sprite '" + name +
                                    "': pixels per unit must be positive, got " +
                                    std::to_string(pixelsPerUnit));
    }
    // A 128 x 64 image at 100 pixels per unit measures 1.28 x 0.64. A null image gets a zero size,
    // and the constructor then reports the missing picture, which it tests before the size.
    const Vector2 size = image ? Vector2{static_cast<float>(image->Width()) / pixelsPerUnit,
                                         static_cast<float>(image->Height()) / pixelsPerUnit}
                               : Vector2{};
    return Sprite(std::move(name), std::move(image), size);
}

}  // namespace engine
