#pragma once
// The whole art set: which pictures exist, painted from the balancing file,
// and how they are written out.
#include <string>
#include <vector>

#include "Art.h"

namespace ArtGen {

// Paints every picture the balancing file at propertiesPath asks for.
ArtSet Generate(const std::string& propertiesPath);

// Names listed in "<outDir>/handmade.txt" (one per line, "#" starts a
// comment): pictures an artist has replaced. Their PNGs are never written;
// the manifest keeps their entries. An optional "name pivotX pivotY" line
// sets the pivot of a replacement drawn with another anchor.
struct Handmade {
    std::string name;
    bool hasPivot = false;
    float pivotX = 0.5f, pivotY = 0.5f;
};
std::vector<Handmade> ReadHandmade(const std::string& outDir);

// Writes one PNG per sprite below outDir (folders made as needed) and the
// manifest "sprites.json" with pivots and nine-slice borders. Returns the
// relative paths written, manifest last; throws std::runtime_error on failure.
std::vector<std::string> WriteArt(const ArtSet& art, const std::string& outDir);

// The manifest text: one line per sprite, in a fixed order.
std::string ManifestText(const ArtSet& art);

}  // namespace ArtGen
