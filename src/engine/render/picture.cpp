/*
 * Converts between encoded image files and plain RGBA pixels by way of SDL surfaces. Decoding
 * answers failure with a null reference, while encoding and saving throw with SDL's message. Smart
 * pointers release what SDL allocates on every way out.
 */
#include "engine/render/picture.h"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace tolltown {
namespace {

constexpr int BytesPerPixel = 4;
constexpr int JpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// A surface over the picture's own pixels, for reading only.
Surface Wrap(const Picture& picture) {
    // The surface borrows the pixels, so the picture must outlive it. Freeing the surface leaves
    // them in place.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Pixels.data()), picture.Width,
                                               picture.Height, 8 * BytesPerPixel, picture.Width * BytesPerPixel,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// A stream that appends whatever is written to `bytes`.
SDL_RWops AppendTo(std::string& bytes) {
    // The stream is a plain value that points at the string, so the string has to outlive it and
    // SDL must not be told to close it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    return stream;
}

}  // namespace

PictureRef DecodePicture(std::string_view bytes) {
    const Stream stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    // The format is told from the content. Both checks put the stream back where it was, so
    // loading starts at the first byte.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return nullptr;
    const Surface stored{IMG_Load_RW(stream.get(), SDL_FALSE), SDL_FreeSurface};
    if (!stored) return nullptr;
    const Surface rgba{SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba) return nullptr;

    const std::size_t rowBytes = std::size_t(rgba->w) * BytesPerPixel;
    Picture picture{rgba->w, rgba->h, std::vector<std::uint8_t>(rowBytes * rgba->h)};
    // A surface may pad its rows, so its pitch can exceed the bytes in use. Copying row by row
    // packs them: a picture 3 pixels wide takes 12 bytes a row.
    for (std::size_t row = 0; row < std::size_t(rgba->h); ++row) {
        std::memcpy(&picture.Pixels[row * rowBytes], static_cast<const char*>(rgba->pixels) + row * rgba->pitch,
                    rowBytes);
    }
    return std::make_shared<const Picture>(std::move(picture));
}

std::string EncodeJpeg(const Picture& picture) {
    std::string bytes;
    SDL_RWops stream = AppendTo(bytes);
    const Surface surface = Wrap(picture);
    if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, SDL_FALSE, JpegQuality) != 0) {
        throw std::runtime_error(fmt::format("Cannot encode a picture: {}", IMG_GetError()));
    }
    return bytes;
}

void SavePng(const Picture& picture, const std::filesystem::path& file) {
    const Surface surface = Wrap(picture);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), IMG_GetError()));
    }
}

}  // namespace tolltown
