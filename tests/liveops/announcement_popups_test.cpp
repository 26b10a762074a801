/*
 * Checks what announcement popups make of a loaded asset: the timer's texts and styles, and the
 * layout around a background picture. The Asset helper builds a manifest from JSON and, if asked,
 * one matching sprite. The tests hand the result to GetTimerTextData or to a popup's SetBackground
 * and read back styles, sizes and positions. Each popup test hangs its popup under a root object
 * and destroys that root at the end.
 */
#include <gtest/gtest.h>

#include "content/assets/AssetManifest.h"
#include "content/assets/LoadedAsset.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "content/localization/Localization.h"
#include "liveops/AnnouncementPopups.h"
#include "support/engine/EngineTestSupport.h"
#include "support/localization/LocalizationFixture.h"

namespace Korv::Testing {
namespace {

// The texts argument is the raw inside of the JSON object, so an empty string gives an asset
// without texts. With a background, the manifest and the image map both carry the key
// "Background".
std::shared_ptr<LoadedAsset> Asset(const std::string& texts, bool background) {
    AssetManifest manifest = AssetManifest::ParseFromJson(
        "{\"Texts\":{" + texts + "},\"Images\":{" + (background ? "\"Background\":{\"ImagePath\":\"b.png\"}" : "") + "}}");
    LoadedAsset::ImageMap images;
    if (background) {
        // The 16 by 8 size gives the aspect ratio of 2 that the layout checks below rely on.
        auto texture = Texture::Create(16, 8, Color::White(), "b");
        images.Set("Background", std::vector<SpritePtr>{Sprite::Create(texture, RectF{0, 0, 16, 8})});
    }
    return std::make_shared<LoadedAsset>(std::move(manifest), std::move(images));
}

TEST(AnnouncementTimerTexts, ThePrefixFallsBackToEndsInAndTheTimerTakesItsOwnStyle) {
    // Needed before the cases run, because each compares translated text with the translation of
    // ends_in.
    UseShippedLocalization();
    struct Case {
        const char* what;
        std::string texts;
        TextStyleType prefixStyle, timerStyle;
        bool endsIn;
    };
    // A style on the prefix also reaches a timer that has no entry, as in the last case. It does
    // not work the other way: a style on the timer leaves the prefix at None.
    const std::vector<Case> cases = {
        {"neither", "", TextStyleType::None, TextStyleType::None, true},
        {"Timer alone", R"("Timer":{"Text":"","TextStyleType":"GreenShSt"})", TextStyleType::None,
         TextStyleType::GreenShSt, true},
        {"TimerPrefix alone", R"("TimerPrefix":{"Text":"Hurry:","TextStyleType":"GreenShSt"})", TextStyleType::GreenShSt,
         TextStyleType::GreenShSt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept in a local because GetTimerTextData gets a raw pointer, and the data is read while
        // the asset is still alive.
        auto asset = Asset(c.texts, false);
        const LiveOpsEventTimerTextData data = GetTimerTextData(asset.get());
        EXPECT_EQ(data.prefixStyle, c.prefixStyle);
        EXPECT_EQ(data.timerStyle, c.timerStyle);
        EXPECT_EQ(data.prefixText->Translate() == Translation::Localization::Key("ends_in")->Translate(), c.endsIn);
    }
}

class AnnouncementPopupTest : public EngineTest {};

TEST_F(AnnouncementPopupTest, WithoutABackgroundTheAreaCollapses) {
    GameObject* root = GameObject::Create("Popups");
    BasicAnnouncementPopup* popup = BasicAnnouncementPopup::Create(root);
    // The asset is a temporary that goes at the end of this statement, so the pointer handed over
    // is good for the call itself.
    popup->SetBackground(Asset("", false).get());
    EXPECT_FALSE(popup->BackgroundShown());
    const Vector2 collapsed = UI::RectTransform::Of(popup->GetParts().image->GetGameObject())->SizeDelta();
    EXPECT_EQ(collapsed.x, 0);
    EXPECT_EQ(collapsed.y, 0);
    // The same popup is used again, which shows that a collapsed area opens up once a picture
    // arrives.
    popup->SetBackground(Asset("", true).get());
    EXPECT_TRUE(popup->BackgroundShown());
    EXPECT_FLOAT_EQ(popup->BackgroundAspectRatio(), 2.0f);
    GameObject::Destroy(root);
}

// The picture-only popup leaves no empty band: its window wraps the picture,
// with the close button on the window's corner.
TEST_F(AnnouncementPopupTest, APictureAloneGetsAWindowWrappedAroundIt) {
    GameObject* root = GameObject::Create("Popups");
    BasicAnnouncementPopup* popup = BasicAnnouncementPopup::Create(root);
    popup->SetBackground(Asset("", true).get());
    const auto& parts = popup->GetParts();
    const Vector2 picture = UI::RectTransform::Of(parts.image->GetGameObject())->SizeDelta();
    const Vector2 window = UI::RectTransform::Of(parts.window)->SizeDelta();
    // The width is 520 and the height follows from the picture's ratio: 520 / 2 = 260.
    EXPECT_FLOAT_EQ(picture.x, 520);
    EXPECT_FLOAT_EQ(picture.y, 260);
    // The window adds 60 in each direction, which makes it 580 by 320 here.
    EXPECT_FLOAT_EQ(window.x, picture.x + 60);
    EXPECT_FLOAT_EQ(window.y, picture.y + 60);
    const Vector2 picturePlace = UI::RectTransform::Of(parts.image->GetGameObject())->AnchoredPosition();
    EXPECT_FLOAT_EQ(picturePlace.y, 0);
    const Vector2 close = UI::RectTransform::Of(parts.closeButton)->AnchoredPosition();
    // Measured from the window's middle: 580 / 2 - 28 = 262 across and 320 / 2 - 28 = 132 up. A
    // button placed by a fixed offset would miss the corner once the window's size follows the
    // picture.
    EXPECT_FLOAT_EQ(close.x, window.x / 2 - 28);
    EXPECT_FLOAT_EQ(close.y, window.y / 2 - 28);
    GameObject::Destroy(root);
}

}  // namespace
}  // namespace Korv::Testing
