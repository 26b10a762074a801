#pragma once
// Shows one background picture of an island. On a device with little memory
// or a small texture limit the picture is decoded at a half or a quarter of
// its size and drawn at the same world size; otherwise at full size. The
// loader owns the texture and sprite it made and drops them when it goes.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Korv {

class SpriteRenderer;

class JPEGLoader : public Component {
public:
    struct Picture {
        SpritePtr sprite;
        TexturePtr texture;
    };

    void SetSpriteRenderer(SpriteRenderer* spriteRenderer) { _spriteRenderer = spriteRenderer; }

    // Graphics plus system memory in megabytes, asked of the device once;
    // -1 when the system memory is unknown (an unknown graphics memory adds 0).
    static int MemorySize();
    // The device's largest texture in pixels, asked once; -1 when unknown.
    static int MaxTextureSize();
    // 4 below 1024 MB or a texture limit under 4096, else 2 up to 1500 MB,
    // else 1; an unknown value counts as no limit.
    static int TextureScalingFactor();
    // Asks the device again on next use (tests, a device change).
    static void ForgetDeviceValues();

    // Decodes the bytes and shows the picture.
    void Init(const std::string& jpegBytes);
    // The picture's sprite (top-left pivot) and texture; none when the bytes
    // cannot be read at all.
    static Picture LoadTexture(const std::string& jpegBytes);

    const SpritePtr& GetSprite() const { return _sprite; }
    const TexturePtr& GetTexture() const { return _texture; }

    void OnDestroy() override;

private:
    SpriteRenderer* _spriteRenderer = nullptr;
    TexturePtr _texture;
    SpritePtr _sprite;
    static inline int _memorySize = -1;
    static inline int _maxTextureSize = -1;
    static inline bool _deviceValuesRead = false;
};

}  // namespace Korv
