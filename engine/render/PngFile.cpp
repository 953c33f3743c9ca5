/*
 * Reads image files into an Image and writes an Image as PNG, throwing std::runtime_error when a
 * step fails. Reading goes through an SDL surface converted to the byte layout of Image. Writing
 * wraps the image's pixels in a surface, has SDL_image encode it into a MemorySink through a
 * custom SDL stream, and then passes the finished bytes to OutputFile. The Sink functions are the
 * callbacks of that stream and share its sink through the stream's user pointer.
 */
#include "engine/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/io/OutputFile.h"

namespace engine {

namespace {

// Where an SDL stream opened by OpenMemoryStream puts what is written to it.
struct MemorySink {
    std::vector<std::uint8_t> bytes;
    // Where the next write goes. It does not pass the end of bytes: seeks are limited to that
    // range and writes grow the vector first, so no gaps arise.
    std::size_t position = 0;
};

MemorySink& SinkOf(SDL_RWops* rw) {
    return *static_cast<MemorySink*>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL SinkSize(SDL_RWops* rw) {
    return static_cast<Sint64>(SinkOf(rw).bytes.size());
}

Sint64 SDLCALL SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemorySink& sink = SinkOf(rw);
    const auto end = static_cast<Sint64>(sink.bytes.size());
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                                : end;
    // Compared without adding first, so a huge offset cannot overflow. With 100 bytes written and
    // the position at 40, a seek from the current position may go from -40 to 60.
    if (offset < -base || offset > end - base) {
        // SDL_SetError returns -1, the value SDL expects from a failed seek.
        return SDL_SetError("a seek outside the bytes written");
    }
    sink.position = static_cast<std::size_t>(base + offset);
    return base + offset;
}

std::size_t SDLCALL SinkRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    SDL_SetError("the stream only takes writes");
    return 0;
}

std::size_t SDLCALL SinkWrite(SDL_RWops* rw, const void* data, std::size_t size,
                              std::size_t count) {
    MemorySink& sink = SinkOf(rw);
    const std::size_t length = size * count;
    // Grows just by what reaches past the end; after a seek back, existing bytes are overwritten.
    // With 10 bytes and position 8, writing 4 replaces two and extends the vector to 12.
    if (sink.bytes.size() < sink.position + length) {
        sink.bytes.resize(sink.position + length);
    }
    std::memcpy(sink.bytes.data() + sink.position, data, length);
    sink.position += length;
    // SDL counts objects of the given size here, not bytes.
    return count;
}

int SDLCALL SinkClose(SDL_RWops* rw) {
    // Frees the stream alone; the sink belongs to the caller, who still needs its bytes.
    SDL_FreeRW(rw);
    return 0;
}

// An SDL stream that writes into `sink`; null when SDL cannot make one.
SDL_RWops* OpenMemoryStream(MemorySink& sink) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw != nullptr) {
        rw->size = SinkSize;
        rw->seek = SinkSeek;
        rw->read = SinkRead;
        rw->write = SinkWrite;
        rw->close = SinkClose;
        rw->type = SDL_RWOPS_UNKNOWN;
        // The stream keeps a plain pointer, so the sink must outlive it.
        rw->hidden.unknown.data1 = &sink;
    }
    return rw;
}

}  // namespace

Image PngFile::Read(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a surface of its own, so the loaded one can go before the result is
    // checked.
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        throw std::runtime_error("cannot read " + path + ": " + SDL_GetError());
    }
    Image out(rgba->w, rgba->h);
    std::uint8_t* dst = out.MutableData();
    // Surface rows may be padded to a larger pitch; the rows of Image are packed, so each is
    // copied separately.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(dst + static_cast<std::size_t>(y) * rgba->w * 4u,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4u);
    }
    SDL_FreeSurface(rgba);
    return out;
}

void PngFile::Write(const Image& image, const std::string& path) {
    if (image.Empty()) {
        throw std::runtime_error("cannot write " + path + ": the image is empty");
    }
    // SDL only reads the pixels; the cast does not let it change them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Data()),
                                                        image.Width(), image.Height(), 32,
                                                        image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
    // The image library's own file writes go unchecked (a full disk leaves a short file and
    // reports success), so it encodes into memory and the file is written here.
    MemorySink png;
    SDL_RWops* stream = OpenMemoryStream(png);
    // The final 1 makes SDL_image close the stream, which ends in SinkClose. A stream that could
    // not be made counts as -1, so both failures share the check below, after the surface is
    // freed.
    const int rc = stream == nullptr ? -1 : IMG_SavePNG_RW(s, stream, 1);
    // The surface borrowed the image's pixels, so freeing it leaves them alone.
    SDL_FreeSurface(s);
    if (rc != 0) {
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
    std::string error;
    // Reached once the encoding has succeeded, so a failed encoding does not touch the file at
    // path.
    if (!OutputFile::Write(path, png.bytes.data(), png.bytes.size(), &error)) {
        throw std::runtime_error(error);
    }
}

}  // namespace engine
