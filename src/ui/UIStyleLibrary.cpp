/*
 * Turns packaged JSON assets into typed lists of styles and gradients and puts them on a game
 * object as collections. A Load function fetches an asset's text and passes it to its Read
 * function, which gives ReadEntries a reader for one entry. ReadEntries matches member names to
 * enum values and keeps the entries the reader accepts, so a bad entry costs only itself. The
 * small value helpers return no value for absent or mistyped input, and each reader decides
 * whether that means a default or a refusal. No state is kept between calls.
 */
#include "ui/UIStyleLibrary.h"

#include <charconv>
#include <functional>

#include "core/Json.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/Resources.h"

namespace Korv {

namespace {

constexpr const char* Prefix = "[UIStyles] ";

// The parts join into one line: the prefix, the asset, the entry's name in quotes and the
// complaint, as in 'X' has no colour for an entry named X.
void Problem(std::string_view asset, const std::string& entry, const std::string& what) {
    Log::Error(Fmt("{0}{1}: '{2}' {3}", Prefix, std::string(asset), entry, what));
}

// Whole and fractional JSON numbers are held as different types, so both are tried: 2 and 2.5 are
// accepted, while the string "2" gives no value.
std::optional<float> Number(const JsonValue* value) {
    if (!value) return std::nullopt;
    if (const auto* d = value->Get<double>()) return static_cast<float>(*d);
    if (const auto* i = value->Get<std::int64_t>()) return static_cast<float>(*i);
    return std::nullopt;
}

// Takes a null pointer as well, so callers can pass the result of Find directly; an absent field,
// a field that is no string and a malformed colour all give no value.
std::optional<Color> ColorOf(const JsonValue* value) {
    const auto* text = value ? value->Get<std::string>() : nullptr;
    return text ? UIStyleLibrary::ParseColor(*text) : std::nullopt;
}

// Accepts a list of exactly two numbers: [3, -3] becomes x 3 and y -3, while [3] or [3, "a"] gives
// no value.
std::optional<Vector2> VectorOf(const JsonValue* value) {
    const auto* list = value ? value->Get<JsonArray>() : nullptr;
    if (!list || list->size() != 2) return std::nullopt;
    auto x = Number(&(*list)[0]);
    auto y = Number(&(*list)[1]);
    if (!x || !y) return std::nullopt;
    return Vector2{*x, *y};
}

// Runs `read` on every member of the asset's top-level object whose name is
// a member of E; unknown names and entries the reader refuses are logged.
template <typename E, typename Entry>
std::vector<std::optional<Entry>> ReadEntries(std::string_view json, std::string_view asset,
                                              const std::function<std::optional<Entry>(E, const JsonObject&,
                                                                                       const std::string&)>& read) {
    std::vector<std::optional<Entry>> entries;
    // The object, its names and the fields given to the reader all live inside root, so root must
    // outlast the loop.
    JsonValue root = Json::Deserialize(json);
    const auto* object = root.Get<JsonObject>();
    if (!object) {
        Log::Error(Fmt("{0}{1} is not a JSON object", Prefix, std::string(asset)));
        return entries;
    }
    for (const auto& [name, value] : *object) {
        auto key = EnumNames<E>::Parse(name);
        if (!key) {
            Problem(asset, name, "is not a known name");
            continue;
        }
        const auto* fields = value.template Get<JsonObject>();
        if (!fields) {
            Problem(asset, name, "is not an object");
            continue;
        }
        // A refused entry is left out instead of being stored as an empty optional, so the list
        // can be shorter than the asset and positions in it do not match the asset's.
        if (auto entry = read(*key, *fields, name)) entries.push_back(std::move(entry));
    }
    return entries;
}

// A missing asset is logged here, once, so the Load functions simply return an empty list without
// a message of their own.
std::optional<std::string> Packaged(const char* asset) {
    auto text = Resources::LoadText(asset);
    if (!text) {
        Log::Error(Fmt("{0}The style asset '{1}' is missing", Prefix, asset));
        return std::nullopt;
    }
    return text->text;
}

// The match is exact and case-sensitive: "Cut" is found, "cut" is not. A new shape needs a row in
// this table before an asset can name it.
std::optional<ButtonShape> ShapeOf(const std::string& name) {
    static const std::pair<const char*, ButtonShape> shapes[] = {
        {"Rounded", ButtonShape::Rounded}, {"Rectangle", ButtonShape::Rectangle}, {"Flat", ButtonShape::Flat},
        {"Cut", ButtonShape::Cut},         {"Tab", ButtonShape::Tab},             {"Circle", ButtonShape::Circle},
        {"Outline", ButtonShape::Outline},
    };
    for (const auto& [text, shape] : shapes)
        if (name == text) return shape;
    return std::nullopt;
}

// Both ReadButtonStyles and LoadButtonSpriteLooks go through here, so a sprite is accepted or
// refused by the same rules in both. All fields but borderWidth are required.
std::optional<ButtonSpriteLook> LookOf(const JsonObject& fields, std::string_view asset, const std::string& name) {
    const auto* sprite = fields.Find("sprite") ? fields.Find("sprite")->Get<JsonObject>() : nullptr;
    if (!sprite) {
        Problem(asset, name, "has no sprite");
        return std::nullopt;
    }
    ButtonSpriteLook look;
    const auto* shapeName = sprite->Find("shape") ? sprite->Find("shape")->Get<std::string>() : nullptr;
    auto shape = shapeName ? ShapeOf(*shapeName) : std::nullopt;
    auto size = VectorOf(sprite->Find("size"));
    auto top = ColorOf(sprite->Find("top"));
    auto bottom = ColorOf(sprite->Find("bottom"));
    auto border = ColorOf(sprite->Find("border"));
    // Each optional is tested before it is read, so the order of these conditions matters. Both
    // sides of the size must lie within 1 to 1024: 1024 x 1 passes, 1025 x 1 and 0.5 x 10 are
    // refused.
    if (!shape || !size || size->x < 1 || size->y < 1 || size->x > 1024 || size->y > 1024 || !top || !bottom ||
        !border) {
        Problem(asset, name, "has a malformed sprite");
        return std::nullopt;
    }
    look.shape = *shape;
    look.size = *size;
    look.top = *top;
    look.bottom = *bottom;
    look.border = *border;
    // An absent or non-numeric width is not an error; the look keeps its own default.
    if (auto width = Number(sprite->Find("borderWidth"))) look.borderWidth = *width;
    return look;
}

}  // namespace

// Reads # followed by six or eight hex digits, in the order red, green, blue and optional alpha.
// "#FF8000" gives the bytes 255, 128, 0 and the preset alpha of 255; "#FF800080" sets alpha to
// 128.
std::optional<Color> UIStyleLibrary::ParseColor(std::string_view text) {
    // The length is checked first, so that reading text[0] and the pairs below stays inside the
    // view, which need not end in a null character.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // Seven characters give three rounds (i * 2 + 1 is 1, 3, 5) and leave bytes[3] at 255; nine
    // characters give a fourth round that overwrites it.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* first = text.data() + 1 + i * 2;
        unsigned value = 0;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars reports success when it stops early, so "1G" would pass as 1 without the
        // check that both characters were used.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(value);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::vector<std::optional<TextStyleItem>> UIStyleLibrary::ReadTextStyles(std::string_view json,
                                                                         std::string_view asset) {
    // The template arguments are spelled out because they cannot be deduced from a lambda passed
    // as a std::function.
    return ReadEntries<TextStyleType, TextStyleItem>(
        json, asset,
        [asset](TextStyleType key, const JsonObject& fields, const std::string& name) -> std::optional<TextStyleItem> {
            auto color = ColorOf(fields.Find("color"));
            if (!color) {
                Problem(asset, name, "has no colour");
                return std::nullopt;
            }
            // These defaults reach TextStyleSettings even when the effect is absent; the on flag
            // passed with them tells the two cases apart.
            struct Effect {
                bool on = false;
                Color color = Color::Black();
                Vector2 size{1, -1};
            };
            auto effect = [&](const char* field, Effect& out) {
                const JsonValue* value = fields.Find(field);
                // An absent effect is valid and leaves out switched off, whereas one that is
                // present needs both a colour and a size.
                if (!value) return true;
                const auto* object = value->Get<JsonObject>();
                auto c = object ? ColorOf(object->Find("color")) : std::nullopt;
                auto s = object ? VectorOf(object->Find("size")) : std::nullopt;
                if (!c || !s) return false;
                out = {true, *c, *s};
                return true;
            };
            Effect shadow, outline;
            bool hasGradient = false;
            Color gradientTop = Color::White(), gradientBottom = Color::White();
            float fade = 0;
            bool ok = effect("shadow", shadow) && effect("outline", outline);
            if (const JsonValue* gradient = fields.Find("gradient")) {
                const auto* object = gradient->Get<JsonObject>();
                auto top = object ? ColorOf(object->Find("top")) : std::nullopt;
                auto bottom = object ? ColorOf(object->Find("bottom")) : std::nullopt;
                if (top && bottom) {
                    hasGradient = true;
                    gradientTop = *top;
                    gradientBottom = *bottom;
                    // object is known to be non-null here, since top and bottom could only be read
                    // through it. The offset alone is optional and falls back to 0.
                    fade = Number(object->Find("fadeOffset")).value_or(0.0f);
                } else {
                    ok = false;
                }
            }
            // One malformed effect refuses the whole style, so no style is shown with only some of
            // its authored effects. The message does not say which of the three was at fault.
            if (!ok) {
                Problem(asset, name, "has a malformed effect");
                return std::nullopt;
            }
            auto style = std::make_shared<TextStyleSettings>(*color, shadow.on, shadow.color, shadow.size, outline.on,
                                                             outline.color, outline.size, hasGradient, gradientTop,
                                                             gradientBottom, fade);
            return TextStyleItem(key, std::move(style));
        });
}

std::vector<std::optional<ButtonStyleItem>> UIStyleLibrary::ReadButtonStyles(std::string_view json,
                                                                             std::string_view asset) {
    return ReadEntries<ButtonStyleType, ButtonStyleItem>(
        json, asset,
        [asset](ButtonStyleType key, const JsonObject& fields,
                const std::string& name) -> std::optional<ButtonStyleItem> {
            auto look = LookOf(fields, asset, name);
            // LookOf has already logged the reason, so nothing more is reported here.
            if (!look) return std::nullopt;
            const auto* styleName = fields.Find("textStyle") ? fields.Find("textStyle")->Get<std::string>() : nullptr;
            auto textStyle = styleName ? EnumNames<TextStyleType>::Parse(*styleName) : std::nullopt;
            const auto* sizeName = fields.Find("fontSize") ? fields.Find("fontSize")->Get<std::string>() : nullptr;
            // Without a font size string the size is None, but a string that names no known size
            // is refused. The text style has no such fallback and must be given.
            auto fontSize = sizeName ? EnumNames<FontSize>::Parse(*sizeName) : std::optional<FontSize>(FontSize::None);
            if (!textStyle || !fontSize) {
                Problem(asset, name, "has an unknown text style or font size");
                return std::nullopt;
            }
            // The sprite is painted while the asset is read, once for each accepted entry, and
            // this comes after the name checks so that a refused style costs no painting.
            SpritePtr sprite = ButtonSpritePainter::Paint(*look, "Button" + name);
            if (!sprite) return std::nullopt;
            return ButtonStyleItem(key, std::make_shared<ButtonStyleSettings>(std::move(sprite), *textStyle, *fontSize));
        });
}

std::vector<std::optional<FrameGradientEntry>> UIStyleLibrary::ReadFrameGradients(std::string_view json,
                                                                                  std::string_view asset) {
    return ReadEntries<FrameGradientType, FrameGradientEntry>(
        json, asset,
        [asset](FrameGradientType key, const JsonObject& fields,
                const std::string& name) -> std::optional<FrameGradientEntry> {
            auto top = ColorOf(fields.Find("top"));
            auto bottom = ColorOf(fields.Find("bottom"));
            auto rays = ColorOf(fields.Find("rays"));
            const auto* styleName = fields.Find("textStyle") ? fields.Find("textStyle")->Get<std::string>() : nullptr;
            // Unlike a button style, a preset may leave the text style out and then gets None; an
            // unknown name still refuses the preset.
            auto textStyle = styleName ? EnumNames<TextStyleType>::Parse(*styleName)
                                       : std::optional<TextStyleType>(TextStyleType::None);
            if (!top || !bottom || !rays || !textStyle) {
                Problem(asset, name, "has a malformed preset");
                return std::nullopt;
            }
            const float fade = Number(fields.Find("fadeOffset")).value_or(0.0f);
            return FrameGradientEntry(key, GradientSettings(*top, *bottom, fade, *rays, *textStyle));
        });
}

std::vector<std::optional<BannerGradientEntry>> UIStyleLibrary::ReadBannerGradients(std::string_view json,
                                                                                    std::string_view asset) {
    return ReadEntries<BannerGradientType, BannerGradientEntry>(
        json, asset,
        [asset](BannerGradientType key, const JsonObject& fields,
                const std::string& name) -> std::optional<BannerGradientEntry> {
            std::vector<GradientColorKey> colorKeys;
            std::vector<GradientAlphaKey> alphaKeys;
            bool ok = true;
            // A colorKeys field that is absent or not a list leaves colorKeys empty, which the
            // check after both loops refuses.
            if (const auto* list = fields.Find("colorKeys") ? fields.Find("colorKeys")->Get<JsonArray>() : nullptr) {
                for (const JsonValue& item : *list) {
                    const auto* key = item.Get<JsonObject>();
                    auto color = key ? ColorOf(key->Find("color")) : std::nullopt;
                    auto time = key ? Number(key->Find("time")) : std::nullopt;
                    if (!color || !time) {
                        // Leaving the loop does not end the reader: the alpha keys are still read,
                        // but ok stays false and the entry is refused.
                        ok = false;
                        break;
                    }
                    colorKeys.emplace_back(*color, *time);
                }
            }
            // Alpha keys are optional, so an absent list passes an empty vector to the gradient. A
            // list that is present must have a numeric alpha and time in each item.
            if (const auto* list = fields.Find("alphaKeys") ? fields.Find("alphaKeys")->Get<JsonArray>() : nullptr) {
                for (const JsonValue& item : *list) {
                    const auto* key = item.Get<JsonObject>();
                    auto alpha = key ? Number(key->Find("alpha")) : std::nullopt;
                    auto time = key ? Number(key->Find("time")) : std::nullopt;
                    if (!alpha || !time) {
                        ok = false;
                        break;
                    }
                    alphaKeys.emplace_back(*alpha, *time);
                }
            }
            if (!ok || colorKeys.empty()) {
                Problem(asset, name, "has malformed keys");
                return std::nullopt;
            }
            // This key is the enum value given to the reader; the JSON objects named key in the
            // loops above hide it only inside those loops.
            return BannerGradientEntry(key, std::make_shared<Gradient>(std::move(colorKeys), std::move(alphaKeys)));
        });
}

std::vector<std::optional<TextStyleItem>> UIStyleLibrary::LoadTextStyles() {
    auto text = Packaged(TextStylesAsset);
    return text ? ReadTextStyles(*text, TextStylesAsset) : std::vector<std::optional<TextStyleItem>>{};
}

std::vector<std::optional<ButtonStyleItem>> UIStyleLibrary::LoadButtonStyles() {
    auto text = Packaged(ButtonStylesAsset);
    return text ? ReadButtonStyles(*text, ButtonStylesAsset) : std::vector<std::optional<ButtonStyleItem>>{};
}

std::vector<std::optional<FrameGradientEntry>> UIStyleLibrary::LoadFrameGradients() {
    auto text = Packaged(FrameGradientsAsset);
    return text ? ReadFrameGradients(*text, FrameGradientsAsset) : std::vector<std::optional<FrameGradientEntry>>{};
}

std::vector<std::optional<BannerGradientEntry>> UIStyleLibrary::LoadBannerGradients() {
    auto text = Packaged(BannerGradientsAsset);
    return text ? ReadBannerGradients(*text, BannerGradientsAsset)
                : std::vector<std::optional<BannerGradientEntry>>{};
}

// Reads the same asset as LoadButtonStyles but stops at the look, without painting a sprite. Text
// style and font size are not checked, so an entry refused there for those fields can still appear
// here.
std::vector<std::pair<ButtonStyleType, ButtonSpriteLook>> UIStyleLibrary::LoadButtonSpriteLooks() {
    std::vector<std::pair<ButtonStyleType, ButtonSpriteLook>> looks;
    auto text = Packaged(ButtonStylesAsset);
    if (!text) return looks;
    JsonValue root = Json::Deserialize(*text);
    const auto* object = root.Get<JsonObject>();
    if (!object) return looks;
    for (const auto& [name, value] : *object) {
        auto key = EnumNames<ButtonStyleType>::Parse(name);
        const auto* fields = value.Get<JsonObject>();
        // Unknown names and entries that are not objects are skipped without a message, while a
        // bad sprite is still logged by LookOf.
        if (!key || !fields) continue;
        if (auto look = LookOf(*fields, ButtonStylesAsset, name)) looks.emplace_back(*key, *look);
    }
    return looks;
}

// Each call loads and parses the four assets again. A missing asset still adds its collection,
// built from an empty list, and the loads do not use one another's results.
void UIStyleLibrary::AddCollections(GameObject& object) {
    object.AddComponent<TextStyleAssetCollection>(LoadTextStyles());
    object.AddComponent<ButtonStyleAssetCollection>(LoadButtonStyles());
    object.AddComponent<FrameGradientAssetCollection>(LoadFrameGradients());
    object.AddComponent<BannerGradientAssetCollection>(LoadBannerGradients());
}

}  // namespace Korv
