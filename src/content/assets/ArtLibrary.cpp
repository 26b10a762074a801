/*
 * Reads the manifest into lookup tables once, then turns picture names into sprites on request. A
 * request passes the name check, the file test and the header read before a sprite is built, and a
 * sprite that loads is cached, so later requests for its name share it. Single-picture requests
 * log a miss once per name, while the list builders leave an empty entry for a missing picture and
 * do not log its absence. The lookups are const but fill mutable maps without a lock, so they must
 * not run on several threads at once.
 */
#include "content/assets/ArtLibrary.h"

#include <algorithm>
#include <cctype>

#include "content/assets/ImageHeader.h"
#include "core/FileSystem.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// Picture names come from keys; one that could climb out of the folder is refused.
bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    // A dot is not among the accepted characters, so names come without their extension:
    // "UI/Crane" passes and "UI/Crane.png" does not. The unsigned char parameter matters because
    // isalnum is undefined for negative values.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '/' || c == '_' || c == '-';
    });
}

// A JSON number may be held as a double or as an integer, so 0.5 and 1 take different branches; a
// value of another kind gives the fallback.
float Number(const JsonValue& v, float fallback) {
    if (const auto* d = v.Get<double>()) return static_cast<float>(*d);
    if (const auto* i = v.Get<int64_t>()) return static_cast<float>(*i);
    return fallback;
}

std::string SurfaceName(SurfaceType type) { return EnumNames<SurfaceType>::Name(type); }

}  // namespace

// Both early returns leave the tables empty but the object usable, because loading a picture tests
// for its file and not for a manifest entry.
ArtLibrary::ArtLibrary(std::string artDir, float pixelsPerUnit) : _dir(std::move(artDir)), _pixelsPerUnit(pixelsPerUnit) {
    std::string text;
    try {
        text = FileSystem::ReadFile(FileSystem::Join(_dir, ManifestName));
    } catch (const std::exception&) {
        Log::Error(Fmt("[ArtLibrary] No picture manifest in '{0}'", _dir));
        return;
    }
    JsonValue root = Json::Deserialize(text);
    const JsonObject* obj = root.Get<JsonObject>();
    const JsonValue* sprites = obj ? obj->Find("sprites") : nullptr;
    const JsonObject* list = sprites ? sprites->Get<JsonObject>() : nullptr;
    if (!list) {
        Log::Error(Fmt("[ArtLibrary] The picture manifest in '{0}' cannot be read", _dir));
        return;
    }
    for (const auto& [name, entry] : *list) {
        Meta meta;
        if (const JsonObject* e = entry.Get<JsonObject>()) {
            const JsonValue* pivot = e->Find("pivot");
            const JsonArray* p = pivot ? pivot->Get<JsonArray>() : nullptr;
            // A pivot that is absent or not exactly two elements long keeps the centred default;
            // within a pair, an element that is not a number becomes 0.5 by itself.
            if (p && p->size() == 2) meta.pivot = {Number((*p)[0], 0.5f), Number((*p)[1], 0.5f)};
            const JsonValue* border = e->Find("border");
            const JsonArray* b = border ? border->Get<JsonArray>() : nullptr;
            // Stored as left, bottom, right, top, as the sprite keeps them.
            if (b && b->size() == 4)
                meta.border = {Number((*b)[0], 0), Number((*b)[1], 0), Number((*b)[2], 0), Number((*b)[3], 0)};
        }
        // The names are kept in a list as well because the map sorts its keys and would lose the
        // manifest's order.
        _names.push_back(name);
        _meta[name] = meta;
    }
    // Copies an object of key and count pairs; a missing section leaves the table empty, and a
    // count that is not a number is taken as 1.
    auto counts = [&](const char* key, std::map<std::string, int>& out) {
        const JsonValue* v = obj->Find(key);
        if (const JsonObject* o = v ? v->Get<JsonObject>() : nullptr)
            for (const auto& [k, n] : *o) out[k] = static_cast<int>(Number(n, 1));
    };
    counts("buildings", _buildingLevels);
    counts("walkers", _walkerFrames);
    auto names = [&](const char* key, std::vector<std::string>& out) {
        if (const JsonValue* v = obj->Find(key))
            if (const JsonArray* a = v->Get<JsonArray>())
                for (const JsonValue& k : *a)
                    if (const auto* s = k.Get<std::string>()) out.push_back(*s);
    };
    names("scenery", _scenery);
    names("fringes", _fringes);
}

int ArtLibrary::FringeRank(SurfaceType surface) const {
    auto it = std::find(_fringes.begin(), _fringes.end(), SurfaceName(surface));
    // The rank is the position in the list, so the second surface listed has rank 1; the first one
    // shares rank 0 with those not listed.
    return it == _fringes.end() ? 0 : static_cast<int>(it - _fringes.begin());
}

std::string ArtLibrary::DefaultDir() { return FileSystem::Join(Paths::PackagedDataDir(), "Art"); }

bool ArtLibrary::Has(const std::string& name) const {
    // The name check comes first, so a refused name is never turned into a path.
    return IsSafeName(name) && FileSystem::IsFile(FileSystem::Join(_dir, name + ".png"));
}

// A missing file returns null without logging, which leaves reporting to the caller; a file that
// exists but cannot be read or has an unusable header is logged here.
SpritePtr ArtLibrary::Load(const std::string& name) const {
    if (!Has(name)) return nullptr;
    const std::string path = FileSystem::Join(_dir, name + ".png");
    std::string bytes, error;
    try {
        bytes = FileSystem::ReadFile(path);
    } catch (const std::exception& e) {
        Log::Error(Fmt("Cannot load texture {0}: {1}", path, e.what()));
        return nullptr;
    }
    // The size is needed now for the texture and the sprite's rectangle, while the pixels are
    // decoded later, so it is taken from the header alone.
    const std::optional<ImageHeader> header = ImageHeader::ReadDecodable(bytes, path, error);
    if (!header) {
        Log::Error(error);
        return nullptr;
    }
    // Decoded when first drawn: the registries ask for far more pictures at
    // start than a session shows.
    TexturePtr texture = Texture::DecodeWhenUsed(std::move(bytes), static_cast<int>(header->width),
                                                 static_cast<int>(header->height), name);
    if (!texture) return nullptr;
    // A replaced picture missing from the manifest still shows, pinned at its centre.
    auto it = _meta.find(name);
    Meta meta = it == _meta.end() ? Meta{} : it->second;
    return Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                          meta.pivot, _pixelsPerUnit, meta.border, name);
}

SpritePtr ArtLibrary::Find(const std::string& name) const {
    auto it = _cache.find(name);
    if (it != _cache.end()) return it->second;
    SpritePtr sprite = Load(name);
    // Only successes are cached. A missing picture is looked for on disk again at each request, so
    // a file added later is found.
    if (sprite) _cache[name] = sprite;
    return sprite;
}

SpritePtr ArtLibrary::Get(const std::string& name) const {
    SpritePtr sprite = Find(name);
    // Indexing the map inserts false for a new name, so the first miss logs and later ones stay
    // quiet.
    if (!sprite && !_reported[name]) {
        _reported[name] = true;
        Log::Error(Fmt("[ArtLibrary] No picture '{0}' in '{1}'", name, _dir));
    }
    return sprite;
}

std::string ArtLibrary::BuildingName(const std::string& baseKey, int level) {
    // A negative level is raised to 0, so it names the "_L0" picture.
    return "Buildings/" + baseKey + "_L" + std::to_string(std::max(0, level));
}

SpritePtr ArtLibrary::BuildingSprite(const std::string& baseKey, int level) const {
    auto it = _buildingLevels.find(baseKey);
    // The table holds a count while levels start at 0: with 3 pictures, level 5 becomes 2 and
    // shows "_L2". A key that is not listed keeps the level asked for.
    if (it != _buildingLevels.end()) level = std::min(level, it->second - 1);
    return Get(BuildingName(baseKey, level));
}

const std::vector<UISpriteType>& ArtLibrary::AllUISpriteTypes() {
    static const std::vector<UISpriteType> types = EnumNames<UISpriteType>::Values();
    return types;
}

const std::vector<SurfaceType>& ArtLibrary::GroundSurfaceTypes() {
    static const std::vector<SurfaceType> types = {SurfaceType::Grass, SurfaceType::Beach, SurfaceType::Water,
                                                   SurfaceType::Sand,  SurfaceType::Rock,  SurfaceType::Mud,
                                                   SurfaceType::Snow};
    return types;
}

const std::vector<CurrencyType>& ArtLibrary::PicturedCurrencyTypes() {
    static const std::vector<CurrencyType> types = [] {
        std::vector<CurrencyType> t;
        // Unknown stands for no currency to draw; listing it would add an entry that is reported
        // as missing.
        for (CurrencyType value : EnumNames<CurrencyType>::Values())
            if (value != CurrencyType::Unknown) t.push_back(value);
        return t;
    }();
    return types;
}

const std::vector<CurrencyType>& ArtLibrary::PackCurrencyTypes() {
    static const std::vector<CurrencyType> types = {CurrencyType::Cash, CurrencyType::Gold, CurrencyType::SilverKey,
                                                    CurrencyType::GoldKey, CurrencyType::DiamondKey};
    return types;
}

std::vector<std::optional<UISprite>> ArtLibrary::UISprites() const {
    std::vector<std::optional<UISprite>> list;
    for (UISpriteType type : AllUISpriteTypes()) {
        SpritePtr s = Find("UI/" + EnumNames<UISpriteType>::Name(type));
        // The empty entry keeps the list in step with the type list, one entry per type in the
        // same order.
        list.push_back(s ? std::optional<UISprite>(UISprite(type, s)) : std::nullopt);
    }
    return list;
}

std::vector<std::optional<SurfaceSprite>> ArtLibrary::SurfaceSprites() const {
    std::vector<std::optional<SurfaceSprite>> list;
    for (SurfaceType type : GroundSurfaceTypes()) {
        std::string base = "Surfaces/" + SurfaceName(type);
        SpritePtr icon = Find(base + "Icon"), frame = Find(base + "Frame"), floor = Find(base + "Floor");
        // A surface needs all three pictures; if one is missing, the whole entry is empty. The
        // Korv:: qualifier is required because the plain name would find this method instead of
        // the type.
        if (icon && frame && floor)
            list.emplace_back(SurfaceSprite(type, Korv::SurfaceSprites(icon, frame, floor)));
        else
            list.emplace_back(std::nullopt);
    }
    return list;
}

std::vector<std::optional<CurrencySpriteDictionary>> ArtLibrary::CurrencySprites() const {
    std::vector<std::optional<CurrencySpriteDictionary>> list;
    const auto& packs = PackCurrencyTypes();
    for (CurrencyType type : PicturedCurrencyTypes()) {
        std::string base = "Currencies/" + EnumNames<CurrencyType>::Name(type);
        SpritePtr smallest = Find(base + "Smallest"), medium = Find(base + "Medium"), large = Find(base + "Large"),
                  special = Find(base + "Special");
        // These four sizes are mandatory, and one missing picture empties the currency's entry.
        // The profit, pack and frame pictures below are optional and do not.
        if (!smallest || !medium || !large || !special) {
            list.emplace_back(std::nullopt);
            continue;
        }
        SpritePtr profit = Has(base + "Profit") ? Find(base + "Profit") : nullptr;
        std::vector<PackSprite> packSprites;
        // The shop's look-B cards title the gold and cash packs ("iap.pack.gold.0" …).
        const bool titled = type == CurrencyType::Gold || type == CurrencyType::Cash;
        std::string titleBase = "iap.pack." + EnumNames<CurrencyType>::Name(type) + ".";
        // Picture names keep the enum's capitals but the title keys are lower case, so Gold gives
        // "iap.pack.gold.".
        std::transform(titleBase.begin(), titleBase.end(), titleBase.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Packs 0 to 3 of gold and cash get a title key; packs 4 and 5, and those of other
        // currencies, get an empty string. The title uses the picture's own number, even when an
        // earlier picture was skipped.
        if (std::find(packs.begin(), packs.end(), type) != packs.end())
            for (int i = 0; i < PackCount; ++i)
                if (SpritePtr p = Find(base + "Pack" + std::to_string(i)))
                    packSprites.emplace_back(p, titled && i < 4 ? titleBase + std::to_string(i) : std::string());
        std::vector<SpritePtr> frames;
        // Missing frames are skipped, so the animation may have fewer than CurrencyFrameCount
        // frames, or none.
        for (int i = 0; i < CurrencyFrameCount; ++i)
            if (SpritePtr f = Find(base + "Frame" + std::to_string(i))) frames.push_back(f);
        list.emplace_back(CurrencySpriteDictionary(
            type, std::make_shared<Korv::CurrencySprites>(smallest, medium, large, special, profit, std::move(packSprites),
                                                          std::move(frames), CurrencyFramesPerSecond)));
    }
    return list;
}

std::vector<std::optional<BuildingPropertySpriteDictionary>> ArtLibrary::BuildingPropertySprites() const {
    std::vector<std::optional<BuildingPropertySpriteDictionary>> list;
    // Walks every named value, so a property added to the enum's name table is looked up here
    // without further changes.
    for (BuildingProperty type : EnumNames<BuildingProperty>::Values()) {
        SpritePtr s = Find("BuildingProperties/" + EnumNames<BuildingProperty>::Name(type));
        list.push_back(s ? std::optional<BuildingPropertySpriteDictionary>(BuildingPropertySpriteDictionary(type, s))
                         : std::nullopt);
    }
    return list;
}

std::vector<std::optional<TutorialSprite>> ArtLibrary::TutorialCharacterSprites() const {
    std::vector<std::optional<TutorialSprite>> list;
    for (TutorialCharacterType type : EnumNames<TutorialCharacterType>::Values()) {
        // Skipped outright instead of added as an empty entry, which would be reported as a
        // missing picture.
        if (type == TutorialCharacterType::Unknown) continue;
        SpritePtr s = Find("Characters/" + EnumNames<TutorialCharacterType>::Name(type));
        list.push_back(s ? std::optional<TutorialSprite>(TutorialSprite(type, s)) : std::nullopt);
    }
    return list;
}

}  // namespace Korv
