/*
 * Assembles window pieces as trees of UI objects, with Node creating and placing the object that a
 * piece's components are then added to. Larger pieces are made from smaller ones: Window combines
 * a panel, a banner, labels and a close button, and Bar is two Frames. Window parts are placed
 * from the window's current size, so the window has to be sized before they are added. The
 * packaged art library and the rays sprite are kept between calls and dropped through resets
 * registered with GlobalState.
 */
#include "ui/KitWidgets.h"

#include <memory>

#include <algorithm>
#include <cmath>

#include "content/assets/ArtLibrary.h"
#include "ui/widgets/ProgressBar.h"
#include "content/assets/BuildingPropertyAssetCollection.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/SurfaceSpriteAssetCollection.h"
#include "content/assets/TutorialCharacterSpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/GlobalState.h"
#include "engine/render/Texture.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "ui/BannerGradient.h"
#include "ui/FrameGradient.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/Popup.h"

namespace Korv::Kit {

namespace {

const Color WindowFill = Color::FromBytes(0xFB, 0xF4, 0xE4);
const Color WindowBorder = Color::FromBytes(0x8A, 0x5A, 0x2B);

}  // namespace

// The box is in UI units and the measured block in pixels, hence the scaling, with a small
// tolerance for rounding. At 2 pixels per unit a 100 by 40 box accepts a block up to 200.5 wide
// and 81 tall. An empty text or a missing rectangle counts as fitting, so a label in that state
// keeps its largest size.
bool TextFits(const KorvText& text, int size) {
    UI::RectTransform* rt = text.GetRectTransform();
    const std::string& shown = text.GetText();
    if (!rt || shown.empty()) return true;
    const Vector2 box = rt->Size();
    const float pixelsPerUnit = text.PixelsPerUnit();
    // Measured without best fit or truncation, so a text cut off at the
    // bottom shows as too tall.
    UI::TextGenerationSettings settings = text.GetGenerationSettings(box);
    settings.fontSize = size;
    settings.resizeTextForBestFit = false;
    settings.updateBounds = true;
    settings.verticalOverflow = UI::VerticalWrapMode::Overflow;
    UI::TextGenerator& generator = text.CachedTextGeneratorForLayout();
    generator.Populate(shown, settings);
    const Vector2 block = generator.BlockSize();
    if (block.y > box.y * pixelsPerUnit + 1.0f) return false;
    if (block.x > box.x * pixelsPerUnit + 0.5f) return false;
    if (settings.horizontalOverflow == UI::HorizontalWrapMode::Overflow) return true;
    // Wrapping breaks a word too long for a line inside it ("Rese" over
    // "t"): every word has to fit a line whole.
    settings.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
    // Walks the words between spaces and line breaks. Two separators in a row give an empty word,
    // which is skipped: in "Go  on" the words are taken from 0 to 2 and from 4 to 6, and the empty
    // one at 3 is not measured.
    std::size_t start = 0;
    while (start < shown.size()) {
        std::size_t end = shown.find_first_of(" \n", start);
        if (end == std::string::npos) end = shown.size();
        if (end > start && generator.GetPreferredWidth(shown.substr(start, end - start), settings) >
                               box.x * pixelsPerUnit + 0.5f)
            return false;
        start = end + 1;
    }
    return true;
}

bool Label::Fits(int size) const { return TextFits(*this, size); }

void Label::SetBestFit(int maximumSize, int minimumSize) {
    // A negative maximum becomes 0, which turns fitting off. The minimum is held between 1 and the
    // maximum, so asking for 10 with the default minimum of 12 gives 10 for both. The inner max
    // keeps the clamp's bounds in order when the maximum is 0.
    _maximumSize = std::max(0, maximumSize);
    _minimumSize = std::clamp(minimumSize, 1, std::max(1, _maximumSize));
    SetVerticesDirty();
    SetLayoutDirty();
}

// Steps down one size at a time from the largest and stops at the first that fits. The smallest
// size is returned without being tested, so a text may still overflow there. Each step lays the
// text out again: going from 30 to 12 costs 18 measurements.
int Label::ChooseFontSize() {
    if (_maximumSize <= 0) return KorvText::ChooseFontSize();
    int size = _maximumSize;
    while (size > _minimumSize && !Fits(size)) --size;
    return size;
}

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* o = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(o)->SetAnchoredPosition(position);
    return o;
}

Label* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
            int fontSize, UI::TextAnchor anchor, Translation::ILocalizedStringPtr text) {
    // Inactive while it is set up: the text records its alignment when it
    // first wakes, and must record the one asked for.
    GameObject* o = Node(name, parent, size, position);
    o->SetActive(false);
    auto* label = o->AddComponent<Label>();
    // The style goes on first, so that the size and alignment asked for are set after it and are
    // the ones that stand.
    label->ApplyStyle(style);
    label->SetFontSize(fontSize);
    label->SetBestFit(fontSize);
    label->SetAlignment(anchor);
    // Labels let the pointer through, so a press on a button's caption or a text field's hint
    // reaches the face beneath.
    label->SetRaycastTarget(false);
    label->SetLocalizedString(text ? std::move(text) : Translation::Localization::Literal(""));
    o->SetActive(true);
    return label;
}

Label* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
            FontSize fontSize, UI::TextAnchor anchor, Translation::ILocalizedStringPtr text) {
    // The enum's numeric value is the size in the other overload, where it also becomes the best
    // fit maximum. ApplyFontSize then receives the enum itself, after the label has been
    // activated.
    Label* label = Text(parent, name, size, position, style, static_cast<int>(fontSize), anchor, std::move(text));
    label->ApplyFontSize(fontSize);
    return label;
}

KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, int fontSize) {
    GameObject* o = Node(name, parent, size, position);
    auto* face = o->AddComponent<UI::Image>();
    // The toolkit's face until the style's picture replaces it.
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = o->AddComponent<KorvButton>();
    // One image serves as both the graphic the button tints and the picture its style replaces, so
    // the two effects land on the same face.
    button->SetTargetGraphic(face);
    button->SetButtonImage(face);
    if (text) {
        Label* label = Text(o, "Label", size, {0, 0}, TextStyleType::WhiteHeaderSh, fontSize,
                            UI::TextAnchor::MiddleCenter, std::move(text));
        // The label now follows the face's size instead of the fixed one it was created with. It
        // stays 8 units in from the sides, 6 from the bottom and 2 from the top, which puts its
        // centre 2 units above the face's.
        UI::RectTransform::Of(label->GetGameObject())->Stretch({8, 6}, {-8, -2});
        button->SetTexts({label});
    }
    // The styles are set after SetTexts, so the button already knows its label when it receives
    // them.
    button->SetInteractableStyle(style);
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    return button;
}

KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, FontSize fontSize) {
    return Button(parent, name, size, position, style, std::move(text), static_cast<int>(fontSize));
}

KorvButton* TabButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                      Translation::ILocalizedStringPtr text, FontSize fontSize, ButtonStyleType deselected,
                      ButtonStyleType selected) {
    KorvButton* button = Button(parent, name, size, position, deselected, std::move(text), fontSize);
    button->SetUninteractableStyle(selected);
    // The open tab is shown by its own face; the disabled tint would make it
    // half see-through, the world behind showing through it.
    UI::ColorBlock colors = button->Colors();
    colors.disabledColor = colors.normalColor;
    button->SetColors(colors);
    return button;
}

// Finds the label by the child name "Label" that Button gives it, so the two names must stay the
// same. Direct children are searched, not deeper ones, and a button made without a text gives
// null.
Label* ButtonLabel(KorvButton* button) {
    if (!button) return nullptr;
    for (GameObject* child : button->GetGameObject()->Children())
        if (child->Name() == "Label")
            if (auto* label = child->GetComponent<Label>()) return label;
    return nullptr;
}

UI::Image* Frame(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, FrameGradientType type,
                 int radius) {
    GameObject* o = Node(name, parent, size, position);
    auto* image = o->AddComponent<UI::Image>();
    // The side of twice the radius plus 8 leaves an 8 pixel middle between the corners for slicing
    // to stretch; a radius of 18 gives 44 pixels. The radius is part of the sprite's name, so
    // frames with different corners do not share one.
    image->SetSprite(UI::Controls::MakeRoundedSprite(radius * 2 + 8, radius, 0, Color::White(), Color::White(),
                                                     "KitFrame" + std::to_string(radius)));
    image->SetType(UI::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    o->AddComponent<FrameGradient>()->ApplyStyle(type);
    return image;
}

UI::InputField* TextField(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                          Translation::ILocalizedStringPtr placeholder, bool masked, int characterLimit,
                          FontSize fontSize) {
    // A white face inside a blue rim: the painted frame, or a plain rounded
    // one without the art.
    GameObject* o = Node(name, parent, size, position);
    auto* face = o->AddComponent<UI::Image>();
    SpritePtr frame = PackagedArt("Account/TextField");
    face->SetSprite(frame ? frame
                          : UI::Controls::MakeRoundedSprite(40, 14, 3, Color::White(), Color(0.27f, 0.48f, 0.72f, 1),
                                                            "KitTextField"));
    face->SetType(UI::Image::Type::Sliced);
    // Leaves 16 units free at the left and right and 4 above and below: a 300 by 60 field has 268
    // by 52 for its text. The hint and the typed text share this area, so they start at the same
    // place.
    const Vector2 inner{size.x - 32, size.y - 8};
    Label* hint = Text(o, "Placeholder", inner, {0, 0}, TextStyleType::GrayDefault, fontSize,
                       UI::TextAnchor::MiddleLeft, std::move(placeholder));
    Label* label = Text(o, "Text", inner, {0, 0}, TextStyleType::BlueDarkDefault, fontSize, UI::TextAnchor::MiddleLeft);
    // Typed text is shown as typed, never read as markup.
    label->SetSupportRichText(false);
    auto* field = o->AddComponent<UI::InputField>();
    field->SetTargetGraphic(face);
    field->SetCharacterLimit(characterLimit);
    field->SetContentType(masked ? UI::InputField::ContentType::Password : UI::InputField::ContentType::Standard);
    field->SetTextComponent(label);
    field->SetPlaceholder(hint);
    return field;
}

ProgressBar* Bar(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, FrameGradientType fill,
                 bool radial) {
    // Half the shorter side rounds the ends fully, and makes a square bar a disc. A 200 by 20 bar
    // gets a track radius of 10 and a fill of 197 by 17 with radius 8. The inset is taken off the
    // whole size, so the visible rim is half of it, and the fill's radius never drops below 1.
    const int radius = static_cast<int>(std::min(size.x, size.y) / 2);
    UI::Image* back = Frame(parent, name, size, position, FrameGradientType::Disabled, radius);
    back->SetColor(Color(0.55f, 0.55f, 0.6f, 1));
    const float inset = radial ? 4 : 3;
    UI::Image* front = Frame(back->GetGameObject(), "Fill", {size.x - inset, size.y - inset}, {0, 0}, fill,
                             std::max(1, radius - 2));
    // Replaces the sliced type that Frame set, because the fill method and amount take effect on a
    // filled image. The bar starts empty.
    front->SetType(UI::Image::Type::Filled);
    front->SetFillMethod(radial ? UI::Image::FillMethod::Radial360 : UI::Image::FillMethod::Horizontal);
    front->SetFillOrigin(radial ? 2 : 0);
    front->SetFillAmount(0);
    auto* bar = back->GetGameObject()->AddComponent<ProgressBar>();
    bar->SetMask(front);
    return bar;
}

UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, SpritePtr sprite) {
    auto* image = Node(name, parent, size, position)->AddComponent<UI::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Without a sprite the image is still created, so a caller can give it a picture later.
    if (sprite) image->SetSprite(std::move(sprite));
    return image;
}

SpritePtr PackagedArt(const std::string& name) {
    // The library stays loaded between calls and is opened again when the default directory
    // changes or after a GlobalState reset. The reset is registered once, on the first call, and
    // its lambda can reach both variables without a capture because they are static.
    static std::unique_ptr<ArtLibrary> library;
    static std::string dir;
    static const bool registered = GlobalState::Register("KitPackagedArt", [] {
        library.reset();
        dir.clear();
    });
    (void)registered;
    if (const std::string current = ArtLibrary::DefaultDir(); !library || dir != current) {
        library = std::make_unique<ArtLibrary>(current);
        dir = current;
    }
    return library->Has(name) ? library->Get(name) : nullptr;
}

// The emblem takes the left end of the text's old area and the text keeps the rest, 12 units away.
// A text 400 wide centred at 0 with an 88 emblem shrinks to 300 centred at 50, from -100 to 200,
// and the emblem covers -200 to -112. The sums need a centred pivot and anchors that do not
// stretch, since the size delta is read as the width. Another call on the same text narrows it
// again.
UI::Image* EmblemBeside(KorvText* text, const std::string& art, float size) {
    SpritePtr emblem = PackagedArt(art);
    if (!text || !emblem) return nullptr;
    UI::RectTransform* rect = UI::RectTransform::Of(text->GetGameObject());
    const Vector2 at = rect->AnchoredPosition(), area = rect->SizeDelta();
    const float gap = 12;
    rect->SetSizeDelta({area.x - size - gap, area.y});
    rect->SetAnchoredPosition({at.x + (size + gap) / 2, at.y});
    GameObject* parent = text->GetGameObject()->Parent();
    return Icon(parent, "Emblem", {size, size}, {at.x - area.x / 2 + size / 2, at.y}, std::move(emblem));
}

SpritePtr RaysSprite() {
    static SpritePtr sprite;
    static const bool registered = GlobalState::Register("BuildingImageRays", [] { sprite.reset(); });
    (void)registered;
    if (sprite) return sprite;
    constexpr int N = 128;
    auto texture = Texture::Create(N, N, Color::Clear(), "BuildingImageRays");
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Pixel centres are mapped to the range -1 to 1, so the picture is symmetrical about
            // its middle. Pixels beyond radius 1 are skipped and stay clear, which keeps the
            // corners empty.
            const float dx = (x + 0.5f) / N * 2 - 1, dy = (y + 0.5f) / N * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 1) continue;
            const float angle = std::atan2(dy, dx);
            // The cosine of eight times the angle peaks eight times around the circle, giving
            // eight rays. Its negative half is cut to 0 to leave gaps, and the cube narrows what
            // remains.
            const float ray = std::pow(std::max(0.0f, std::cos(angle * 8)), 3.0f);
            // The first term is the ray and the second a faint glow in the gaps too, both reaching
            // 0 at the rim. Halfway out, alpha is 0.5375 in the middle of a ray and 0.0875 between
            // rays. Near the centre the sum can pass 1, so it is capped below.
            const float alpha = ray * (1 - r) * 0.9f + (1 - r) * (1 - r) * 0.35f;
            texture->SetPixel(x, y, Color(1, 0.93f, 0.55f, std::min(1.0f, alpha)));
        }
    texture->Apply();
    sprite = Sprite::Create(texture);
    return sprite;
}

void EnsureArt(GameObject* owner) {
    if (UISpriteAssetCollection::IsAvailable() && SurfaceSpriteAssetCollection::IsAvailable() &&
        BuildingPropertyAssetCollection::IsAvailable() && CurrencySpriteAssetCollection::IsAvailable() &&
        TutorialCharacterSpriteAssetCollection::IsAvailable())
        return;
    // Reached when at least one collection is missing, so the usual call does not open the
    // library. Each kind is then checked by itself, which keeps the collections a scene already
    // has.
    const ArtLibrary art(ArtLibrary::DefaultDir());
    if (!UISpriteAssetCollection::IsAvailable())
        GameObject::Create("UISprites", owner)->AddComponent<UISpriteAssetCollection>(art.UISprites());
    if (!SurfaceSpriteAssetCollection::IsAvailable())
        GameObject::Create("SurfaceSprites", owner)->AddComponent<SurfaceSpriteAssetCollection>(art.SurfaceSprites());
    if (!BuildingPropertyAssetCollection::IsAvailable())
        GameObject::Create("BuildingPropertySprites", owner)
            ->AddComponent<BuildingPropertyAssetCollection>(art.BuildingPropertySprites());
    if (!CurrencySpriteAssetCollection::IsAvailable())
        GameObject::Create("CurrencySprites", owner)->AddComponent<CurrencySpriteAssetCollection>(art.CurrencySprites());
    if (!TutorialCharacterSpriteAssetCollection::IsAvailable())
        GameObject::Create("TutorialCharacterSprites", owner)
            ->AddComponent<TutorialCharacterSpriteAssetCollection>(art.TutorialCharacterSprites());
}

BannerGradient* Banner(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                       BannerGradientType type) {
    GameObject* object = Node(name, parent, size, position);
    auto* image = object->AddComponent<UI::Image>();
    // White under the gradient lets the preset's colours show unaltered, and the slightly
    // transparent rim softens the edge. Corners of 20 in a 48 pixel sprite leave 8 pixels to
    // stretch.
    image->SetSprite(UI::Controls::MakeRoundedSprite(48, 20, 3, Color::White(), Color(1, 1, 1, 0.9f), "KitBanner"));
    image->SetType(UI::Image::Type::Sliced);
    auto* gradient = object->AddComponent<BannerGradient>();
    gradient->ApplyStyle(type);
    return gradient;
}

void WindowPanel(GameObject* window) {
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::MakeRoundedSprite(64, 26, 5, WindowFill, WindowBorder, "KitWindow"));
    panel->SetType(UI::Image::Type::Sliced);
}

KorvText* TitleBanner(GameObject* window, BannerGradientType banner) {
    // For an 800 by 600 window the banner is 740 wide and centred at height 290, so its 78 units
    // run from 251 to 329 and it rises 29 above the top edge.
    const Vector2 size = UI::RectTransform::Of(window)->Size();
    GameObject* bannerObject = Banner(window, "TitleBanner", {size.x - 60, 78}, {0, size.y / 2 - 10}, banner)->GetGameObject();
    return Text(bannerObject, "Title", {size.x - 160, 60}, {0, 2}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
}

KorvButton* WindowCloseButton(GameObject* window, BasePopup* popup) {
    // The button overlaps the corner: in an 800 by 600 window its centre is at 386, 286, so it
    // reaches 22 units past the right and top edges. It is made without a text and has no label
    // for ButtonLabel to find.
    const Vector2 size = UI::RectTransform::Of(window)->Size();
    KorvButton* close = Button(window, "CloseButton", {72, 72}, {size.x / 2 - 14, size.y / 2 - 14},
                               ButtonStyleType::Close01, nullptr);
    close->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    return close;
}

GameObject* Window(GameObject* root, BasePopup* popup, Vector2 size, BannerGradientType banner, KorvText** title,
                   KorvText** subtitle) {
    // Beside the popup (which is built hidden), so the art is there before
    // it first opens.
    EnsureArt(root->Parent() ? root->Parent() : root);
    // The window gets its size here, before the panel, banner and close button are added, because
    // the last two read it back for their placement.
    GameObject* window = Node("Window", root, size);
    WindowPanel(window);
    KorvText* t = TitleBanner(window, banner);
    if (title) *title = t;
    // The subtitle sits just under the banner: in a window 600 tall it runs from 210 to 246, and
    // the banner ends at 251. It is created even when the caller passes null for its out
    // parameter.
    KorvText* s = Text(window, "Subtitle", {size.x - 80, 36}, {0, size.y / 2 - 72}, TextStyleType::BlueDefault,
                       FontSize::Size30);
    if (subtitle) *subtitle = s;
    WindowCloseButton(window, popup);
    return window;
}

ScrollListParts ScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing,
                           bool vertical) {
    ScrollListParts parts;
    parts.object = Node(name, parent, size, position);
    parts.scroll = parts.object->AddComponent<UI::ScrollRect>();
    parts.scroll->SetMovementType(UI::ScrollRect::MovementType::Elastic);
    parts.scroll->SetVertical(vertical);
    parts.scroll->SetHorizontal(!vertical);
    GameObject* viewport = Node("Viewport", parts.object, size);
    parts.viewport = UI::RectTransform::Of(viewport);
    // Stretching ties the viewport to the list object, so resizing the list later also resizes the
    // masked area.
    parts.viewport->Stretch();
    viewport->AddComponent<UI::RectMask2D>();
    // The viewport catches drags between the cards.
    viewport->AddComponent<UI::Image>()->SetColor(Color(1, 1, 1, 0));
    GameObject* content = Node("Content", viewport, vertical ? Vector2{size.x, 0} : Vector2{0, size.y});
    parts.content = UI::RectTransform::Of(content);
    if (vertical) {
        // The content hangs from the viewport's top edge and spans its width. With the pivot on
        // that edge, added cards make it grow downwards while the first card stays in place. The
        // sideways case does the same from the left edge.
        parts.content->SetAnchors({0, 1}, {1, 1});
        parts.content->SetPivot({0.5f, 1});
    } else {
        parts.content->SetAnchors({0, 0}, {0, 1});
        parts.content->SetPivot({0, 0.5f});
    }
    // Once the anchors stretch, the size delta is added to the viewport's size, so the size given
    // to Node would make the content twice as wide or tall. Zero makes it match across the list;
    // along the list the fitter sets the length.
    parts.content->SetSizeDelta({0, 0});
    parts.content->SetAnchoredPosition({0, 0});
    auto* fitter = content->AddComponent<UI::ContentSizeFitter>();
    if (vertical) {
        auto* column = content->AddComponent<UI::VerticalLayoutGroup>();
        column->SetSpacing(spacing);
        column->SetChildAlignment(UI::TextAnchor::UpperCenter);
        // Without forced expansion the cards are not spread out to fill spare room, so the gaps
        // between them stay at the given spacing.
        column->SetChildForceExpandWidth(false);
        column->SetChildForceExpandHeight(false);
        parts.layoutGroup = column;
        // The fitter is set for the scrolling direction alone, since the anchors already decide
        // the other one.
        fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    } else {
        auto* row = content->AddComponent<UI::HorizontalLayoutGroup>();
        row->SetSpacing(spacing);
        row->SetChildAlignment(UI::TextAnchor::MiddleLeft);
        row->SetChildForceExpandWidth(false);
        row->SetChildForceExpandHeight(false);
        parts.layoutGroup = row;
        fitter->SetHorizontalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    }
    parts.scroll->SetContent(parts.content);
    parts.scroll->SetViewport(parts.viewport);
    return parts;
}

}  // namespace Korv::Kit
