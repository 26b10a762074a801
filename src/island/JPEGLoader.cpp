/*
 * Decodes a JPEG into a texture and sprite at a size that suits the device. The memory and texture
 * limits are read once into static fields and give a factor of 1, 2 or 4. LoadTexture tries the
 * reducing decoder for a factor of 2 or more and falls back to a full-size decode if that fails.
 * Init hands the result to the sprite renderer.
 */
#include "island/JPEGLoader.h"

#include <exception>

#include "content/assets/ImageHeader.h"
#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/SystemInfo.h"
#include "engine/render/JpegDecoder.h"
#include "engine/render/Renderer.h"

namespace Korv {

namespace {

// A separate flag marks the values as read because -1 is a valid answer; an unknown value is
// therefore not asked for again. System 2000 with graphics -1 gives 2000.
void ReadDeviceValues(int& memorySize, int& maxTextureSize, bool& read) {
    if (read) return;
    const int system = SystemInfo::SystemMemorySize();
    const int graphics = SystemInfo::GraphicsMemorySize();
    memorySize = system < 0 ? -1 : system + (graphics > 0 ? graphics : 0);
    maxTextureSize = SystemInfo::MaxTextureSize();
    read = true;
}

}  // namespace

int JPEGLoader::MemorySize() {
    ReadDeviceValues(_memorySize, _maxTextureSize, _deviceValuesRead);
    return _memorySize;
}

int JPEGLoader::MaxTextureSize() {
    ReadDeviceValues(_memorySize, _maxTextureSize, _deviceValuesRead);
    return _maxTextureSize;
}

void JPEGLoader::ForgetDeviceValues() {
    _deviceValuesRead = false;
    _memorySize = _maxTextureSize = -1;
}

// Either limit alone is enough for 4: 3000 MB with a 2048 texture limit gives 4. With a large
// enough limit, 1023 MB gives 4, 1024 and 1500 give 2, and 1501 gives 1.
int JPEGLoader::TextureScalingFactor() {
    const int memory = MemorySize();
    const int maxTexture = MaxTextureSize();
    // A renderer without a texture limit reports none: it must not get quarter pictures.
    if ((memory >= 0 && memory < 1024) || (maxTexture > 0 && maxTexture < 4096)) return 4;
    if (memory >= 0 && memory <= 1500) return 2;
    return 1;
}

JPEGLoader::Picture JPEGLoader::LoadTexture(const std::string& jpegBytes) {
    Picture picture;
    // Refused before either decoder allocates what the header claims.
    std::string refused;
    if (!ImageHeader::ReadDecodable(jpegBytes, "background", refused)) {
        Log::Error("Cannot decode a background picture: " + refused);
        return {};
    }
    const int factor = TextureScalingFactor();
    float pixelsPerUnit = 1.0f;
    if (factor >= 2) {
        try {
            const auto [width, height] = JpegDecoder::GetDimensions(jpegBytes);
            const std::vector<std::int32_t> pixels = JpegDecoder::DecodeJPEG(jpegBytes, width, height, factor);
            picture.texture = Texture::FromPackedRGB(width / factor, height / factor, pixels.data(), pixels.size());
            if (!picture.texture) throw std::length_error("the decoded pixels do not fill the picture");
            picture.texture->SetWrap(WrapMode::Clamp);
            // Fewer pixels per unit make up for the smaller picture: 1000 pixels at factor 4
            // become 250, and 250 / 0.25 is again 1000 units.
            pixelsPerUnit = 1.0f / static_cast<float>(factor);
        } catch (const std::exception& failure) {
            Log::Error("Unable to downscale textures from JPEG because " + std::string(failure.what()) + " (" +
                       PlainTypeName(typeid(failure)) + ")");
            // Both values go back to their defaults so that the full-size decode below starts
            // clean.
            picture.texture = nullptr;
            pixelsPerUnit = 1.0f;
        }
    }
    if (!picture.texture) {
        std::string error;
        picture.texture = Texture::LoadFromMemory(jpegBytes, {}, &error);
        if (!picture.texture) {
            Log::Error("Cannot decode a background picture: " + error);
            return {};
        }
        picture.texture->SetWrap(WrapMode::Clamp);
    }
    picture.sprite = Sprite::Create(picture.texture, {0.0f, 1.0f}, pixelsPerUnit);
    return picture;
}

// When decoding fails the picture is empty, and the renderer's former sprite is replaced by none.
void JPEGLoader::Init(const std::string& jpegBytes) {
    Picture picture = LoadTexture(jpegBytes);
    _texture = std::move(picture.texture);
    _sprite = std::move(picture.sprite);
    if (_spriteRenderer) _spriteRenderer->SetSprite(_sprite);
}

// The renderer lets go of the sprite first, then the sprite goes before the texture it was made
// from.
void JPEGLoader::OnDestroy() {
    if (_spriteRenderer) _spriteRenderer->SetSprite(nullptr);
    _sprite.reset();
    _texture.reset();
}

}  // namespace Korv
