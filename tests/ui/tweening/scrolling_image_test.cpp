// The endlessly scrolling image: its own copy of the material, moved by the
// scaled frame time.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "support/engine/EngineTestSupport.h"
#include "ui/tweening/ScrollingImage.h"

namespace Korv {
namespace {

// Activates a ScrollingImage and checks that its offset grows by the scroll offset times the
// scaled frame time, on a private material copy that the image draws with. The shared material
// must stay untouched, or other images using it would scroll too.
class ScrollingImageTest : public Testing::EngineTest {};

TEST_F(ScrollingImageTest, ScrollsItsOwnMaterialCopyByTheScaledFrameTime) {
    auto shared = std::make_shared<Material>("Clouds");
    GameObject* object = GameObject::Create("Sky");
    // Material, image and offset are set first, because the copy must exist as soon as the object
    // is active.
    object->SetActive(false);
    auto* image = object->AddComponent<UI::Image>();
    auto* scrolling = object->AddComponent<Tweening::ScrollingImage>();
    scrolling->SetMaterial(shared);
    scrolling->SetImage(image);
    scrolling->SetScrollOffset({0.5f, -0.25f});
    object->SetActive(true);

    ASSERT_TRUE(scrolling->MaterialInstance());
    EXPECT_NE(scrolling->MaterialInstance(), shared);
    EXPECT_EQ(image->GetMaterial(), scrolling->MaterialInstance());
    EXPECT_STREQ(Tweening::ScrollingImage::MainTex, Material::MainTextureName);

    engine->SetTimeScale(2);
    Frames(4, 0.25);
    // Four frames of 0.25 s at time scale 2 make 2 s: 0.5 * 2 = 1 and -0.25 * 2 = -0.5.
    EXPECT_EQ(scrolling->MaterialInstance()->MainTextureOffset(), Vector2(1.0f, -0.5f));
    Frames(4, 0.25);
    EXPECT_EQ(scrolling->Offset(), Vector2(2.0f, -1.0f)) << "keeps growing; the texture repeats";
    EXPECT_EQ(shared->MainTextureOffset(), Vector2(0, 0));
}

}  // namespace
}  // namespace Korv
