#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/render/Image.h"

namespace engine {

// A named picture with a size in world units, its pivot at the centre. A default sprite has no
// picture and draws nothing. Copies share the image.
class Sprite {
  public:
    Sprite() = default;
    // Throws std::invalid_argument for a missing or empty image or a size that is not positive.
    Sprite(std::string name, std::shared_ptr<const Image> image, Vector2 size);
    // The size follows the image: `pixelsPerUnit` image pixels make one world unit.
    static Sprite FromPixelsPerUnit(std::string name, std::shared_ptr<const Image> image,
                                    float pixelsPerUnit);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<const Image>& Picture() const { return image_; }
    Vector2 Size() const { return size_; }

    explicit operator bool() const { return image_ != nullptr; }
    // The same picture at the same size under the same name.
    bool operator==(const Sprite& o) const {
        return image_ == o.image_ && size_ == o.size_ && name_ == o.name_;
    }

  private:
    std::string name_;
    std::shared_ptr<const Image> image_;
    Vector2 size_;
};

}  // namespace engine
