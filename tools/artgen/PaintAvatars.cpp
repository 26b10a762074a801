// The avatar pictures the backend serves: 24 round portraits, varied by
// skin, hair, shirt and headwear, packed as an uncompressed zip (PNGs are
// compressed already) with fixed dates, so painting again changes nothing.
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Painters.h"
#include "Png.h"

namespace ArtGen {

namespace {

constexpr int Size = 96;

// Zip fields are little-endian: 0x1234 is stored as 34 12. Bits above the sixteenth are dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<std::uint8_t>& out, unsigned long v) {
    Put16(out, static_cast<unsigned>(v & 0xFFFF));
    Put16(out, static_cast<unsigned>((v >> 16) & 0xFFFF));
}

struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Lays out a zip as local headers each followed by their data, then the central directory, then
// the end record. The directory grows in its own buffer during the same pass and is appended once
// all entries are placed.
std::vector<std::uint8_t> StoredZip(const std::vector<Entry>& entries) {
    // DOS date format: years since 1980 from bit 9, the month from bit 5, the day below. 40 stands
    // for 2020.
    constexpr unsigned Time = 0, Date = (40u << 9) | (1u << 5) | 1u;  // 2020-01-01 00:00
    std::vector<std::uint8_t> out, directory;
    for (const Entry& e : entries) {
        const unsigned long crc = crc32(0L, e.bytes.data(), static_cast<uInt>(e.bytes.size()));
        // Taken before the local header is appended, because the directory must point at that
        // header's first byte; the first entry gets 0.
        const unsigned long offset = out.size();
        // One writer serves both header kinds, so their shared fields cannot drift apart; the
        // central kind adds its own fields around them.
        auto header = [&](std::vector<std::uint8_t>& to, bool central) {
            Put32(to, central ? 0x02014b50UL : 0x04034b50UL);
            if (central) Put16(to, 20);  // made by
            Put16(to, 20);               // needed
            Put16(to, 0);                // flags
            Put16(to, 0);                // stored
            Put16(to, Time);
            Put16(to, Date);
            Put32(to, crc);
            // Compressed and uncompressed size are equal because the data is stored as it is.
            Put32(to, e.bytes.size());
            Put32(to, e.bytes.size());
            Put16(to, static_cast<unsigned>(e.name.size()));
            Put16(to, 0);  // extra
            if (central) {
                Put16(to, 0);  // comment
                Put16(to, 0);  // disk
                Put16(to, 0);  // internal attributes
                Put32(to, 0);  // external attributes
                Put32(to, offset);
            }
            to.insert(to.end(), e.name.begin(), e.name.end());
        };
        header(out, false);
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
        header(directory, true);
    }
    // Must be read before the directory is appended; the end record tells readers where to find
    // it.
    const unsigned long directoryOffset = out.size();
    out.insert(out.end(), directory.begin(), directory.end());
    Put32(out, 0x06054b50UL);
    Put16(out, 0);
    Put16(out, 0);
    // The count on this disk and the total count, equal in a single-part archive. The fields hold
    // 16 bits, so at most 65535 entries fit.
    Put16(out, static_cast<unsigned>(entries.size()));
    Put16(out, static_cast<unsigned>(entries.size()));
    Put32(out, directory.size());
    Put32(out, directoryOffset);
    Put16(out, 0);
    return out;
}

}  // namespace

// Each look follows from its index alone, so repeated runs pick the same faces. For i = 5: a man
// with a beard, hair 2, shirt 25 % 6 = 1, skin 1 and ground 0, saved as avatar06.png.
std::vector<std::uint8_t> AvatarBundle() {
    const Rgba skins[] = {Rgba::Hex(0xf3cfae), Rgba::Hex(0xd9a27a), Rgba::Hex(0x9c6a48)};
    const Rgba hairs[] = {Rgba::Hex(0x2a2320), Rgba::Hex(0xb8652f), Rgba::Hex(0xe2c070), Rgba::Hex(0x8a8a8a)};
    const Rgba shirts[] = {Rgba::Hex(0x2f9e8f), Rgba::Hex(0x3e7fd6), Rgba::Hex(0xd9443b), Rgba::Hex(0xf2a33a),
                           Rgba::Hex(0x7a55c8), Rgba::Hex(0x4f9a3a)};
    const Rgba grounds[] = {Rgba::Hex(0x8fbfe0), Rgba::Hex(0xa8dcc0), Rgba::Hex(0xf3d7a0), Rgba::Hex(0xe6b8d0)};
    const char* extras[] = {"", "cap", "", "hat", "", "beard"};
    std::vector<Entry> entries;
    for (int i = 0; i < 24; ++i) {
        const bool woman = i % 2 == 0;
        const char* extra = extras[i % 6];
        if (woman && std::string(extra) == "beard") extra = "";
        const PortraitLook look{"", hairs[(i / 2) % 4], shirts[(i * 5) % 6], skins[(i / 3) % 3], woman, extra};
        Canvas c(Size, Size);
        const float r = Size / 2.0f;
        c.FillEllipse(r, r, r - 1, r - 1, Rgba::Hex(0xffffff));
        // Radius 44 inside the white disc's 47 leaves a rim 3 pixels wide.
        c.FillEllipse(r, r, r - 4, r - 4, grounds[(i / 6) % 4]);
        Canvas p = Portrait(look, Size);
        // Keep the portrait inside the circle.
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const float dx = x + 0.5f - r, dy = y + 0.5f - r;
                // The limit of 43.5 lies half a pixel inside the coloured disc, so the portrait
                // never touches the rim. Clearing must happen on p before it is drawn; on c it
                // would erase the background as well.
                if (dx * dx + dy * dy > (r - 4.5f) * (r - 4.5f)) p.Set(x, y, {});
            }
        c.Draw(p, 0, 0);
        char name[32];
        std::snprintf(name, sizeof name, "avatar%02d.png", i + 1);
        entries.push_back({name, EncodePng(c.ToRgba8(), Size, Size)});
    }
    return StoredZip(entries);
}

}  // namespace ArtGen
