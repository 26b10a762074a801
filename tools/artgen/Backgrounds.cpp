/*
 * Turns island layout files into the large JPEG pictures that show the ground and the sea around
 * it. ReadLayouts parses the files, WriteBackgrounds builds one Map per layout and one job per
 * picture, and a pool of threads paints, encodes and writes the jobs. PaintPicture works out each
 * pixel from its place on the whole grid, not from its place in the picture, so adjoining pictures
 * of a layout meet without a seam and can be painted in any order. The threads share the maps and
 * the pattern tables, which are complete before the first thread starts and only read afterwards.
 */
#include "Backgrounds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "Art.h"
#include "Jpeg.h"
#include "Painters.h"
#include "Png.h"

namespace ArtGen {

namespace {

constexpr float TwoPi = 6.2831853f;
// One cell's diamond: 100 x 50 pixels. Everything that depends only on where
// a pixel lies inside its cell repeats with that period.
constexpr int PeriodX = 100, PeriodY = 50;

// These values index GroundNames and the arrays in Tables, so the names must stay in the same
// order and GroundCount must stay last.
enum Ground { Water, Beach, Sand, Mud, Grass, Rock, Snow, GroundCount };
const char* const GroundNames[GroundCount] = {"Water", "Beach", "Sand", "Mud", "Grass", "Rock", "Snow"};

Ground GroundOf(char letter) {
    switch (letter) {
        case 'G': return Grass;
        case 'B': return Beach;
        case 'S': return Sand;
        case 'R': return Rock;
        case 'M': return Mud;
        case 'N': return Snow;
        default: return Water;  // water, and no ground at all: the sea
    }
}

// The fringe order of the ground tiles, lowest first.
int RankOf(Ground g) {
    const auto& order = FringeOrder();
    auto it = std::find(order.begin(), order.end(), GroundNames[g]);
    // A ground the fringe order does not list gets rank 0, level with the lowest one.
    return it == order.end() ? 0 : static_cast<int>(it - order.begin());
}

// Smoothstep: clamps to 0..1 and eases both ends, so blends start and stop without a visible
// crease. 0.25 gives about 0.16, and 0.5 stays 0.5.
float Smooth(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    return a * a * (3 - 2 * a);
}

struct Rgb {
    float r = 0, g = 0, b = 0;
    // t is not clamped here: 0 keeps this colour, 1 gives o, and callers keep it within that
    // range.
    Rgb Mix(const Rgb& o, float t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
};
Rgb Of(const Rgba& c) { return {c.r, c.g, c.b}; }

// The eight neighbours a fringe comes from, as the island draws them: four
// sides (the neighbour beyond that edge) and four corners.
struct Side {
    int du, dv;
};
// The order is tied to FringeReach, which takes an index into this array as its side. Entries 0 to
// 3 are the sides and 4 to 7 the corners, and PaintPicture tells them apart by s >= 4.
constexpr std::array<Side, 8> Neighbours = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// How far inside a neighbour's fringe a point of the cell lies: 1 and above
// fully covered, 0 and below untouched; the same wavy edge as the tiles'.
float FringeReach(int side, float u, float v) {
    float dist, wave;
    switch (side) {
        case 0: dist = v, wave = u; break;
        case 1: dist = 1 - u, wave = v; break;
        case 2: dist = 1 - v, wave = u; break;
        case 3: dist = u, wave = v; break;
        default: {
            // The cell corner nearest to each diagonal neighbour, in the order of Neighbours
            // entries 4 to 7.
            static const float cu[4] = {0, 1, 1, 0}, cv[4] = {0, 0, 1, 1};
            const float du = u - cu[side - 4], dv = v - cv[side - 4];
            // Scaling the distance down lets a corner fringe reach a little further in than a side
            // fringe.
            dist = std::sqrt(du * du + dv * dv) * 0.8f;
            wave = u + v;
        }
    }
    // Both waves complete whole turns per cell (3 and 7), so the edge lines up where one cell
    // meets the next. At wave 0 the edge is 0.2: a point 0.12 cells in has reach 1, one 0.2 in has
    // 0.5, and one 0.28 in has 0.
    const float edge = 0.2f + 0.05f * std::sin(TwoPi * 3 * wave) + 0.03f * std::sin(TwoPi * 7 * wave);
    return (edge + 0.08f - dist) / 0.16f;
}

// Tables shared by every picture, filled once.
struct Tables {
    // Per ground, the patterned colour at each place in a cell.
    std::array<std::vector<Rgb>, GroundCount> ground;
    // Per neighbour, the fringe reach at each place in a cell.
    std::array<std::vector<float>, 8> reach;
    // Sparse strokes (grass tufts, stones, glints on the sea), 0..1, period 256.
    std::vector<float> strokes;
    std::array<GroundColours, GroundCount> looks;
    std::array<int, GroundCount> rank;

    Tables() {
        for (int g = 0; g < GroundCount; ++g) rank[g] = RankOf(static_cast<Ground>(g));
        for (int g = 0; g < GroundCount; ++g) looks[g] = GroundLook(GroundNames[g]);
        for (int g = 0; g < GroundCount; ++g) ground[g].resize(PeriodX * PeriodY);
        for (auto& r : reach) r.resize(PeriodX * PeriodY);
        for (int y = 0; y < PeriodY; ++y)
            for (int x = 0; x < PeriodX; ++x) {
                float u, v;
                // Samples at pixel centres, as PaintPicture does, so a table entry fits the pixel
                // that looks it up.
                CellFraction(x + 0.5f, y + 0.5f, u, v);
                const float p = GroundPattern(u, v);
                for (int g = 0; g < GroundCount; ++g) {
                    const bool water = g == Water;
                    const GroundColours& c = looks[g];
                    Rgb colour = Of(c.base);
                    // The pattern value p lightens the base colour above 0.3 and darkens it below
                    // -0.4, and in between the base stays as it is. At p = 0.6 on land, Smooth
                    // gives 0.5 and the light colour is mixed in at 0.225. Water gets weaker
                    // contrast.
                    colour = colour.Mix(Of(c.light), Smooth((p - 0.3f) / 0.6f) * (water ? 0.3f : 0.45f));
                    colour = colour.Mix(Of(c.dark), Smooth((-p - 0.4f) / 0.6f) * (water ? 0.25f : 0.4f));
                    ground[g][y * PeriodX + x] = colour;
                }
                for (int s = 0; s < 8; ++s) reach[s][y * PeriodX + x] = FringeReach(s, u, v);
            }
        strokes.assign(256 * 256, 0.0f);
        // The fixed seed and the fixed order of draws make the strokes the same on each run.
        // Adding or reordering a Range call changes the strokes that follow it.
        Hash h(0xB6A11u);
        for (int i = 0; i < 300; ++i) {
            const float cx = h.Range(0, 256), cy = h.Range(0, 256), len = h.Range(2.5f, 6.0f);
            const float strength = h.Range(0.5f, 1.0f);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -8; dx <= 8; ++dx) {
                    // Each stroke is a flat ellipse, 2.5 to 6 pixels to either side and about one
                    // pixel up and down, which the loop bounds contain.
                    const float fx = (dx + 0.5f) / len, fy = (dy + 0.5f) / 1.1f;
                    const float a = 1 - (fx * fx + fy * fy);
                    if (a <= 0) continue;
                    // Wrapping at 256 lets a stroke cut by one edge of the table continue at the
                    // opposite edge, so the pattern tiles without breaks. Adding 256 first keeps
                    // the sum from going negative.
                    const int x = (static_cast<int>(std::floor(cx)) + dx + 256) & 255;
                    const int y = (static_cast<int>(std::floor(cy)) + dy + 256) & 255;
                    float& s = strokes[y * 256 + x];
                    // Overlapping strokes keep the stronger value instead of adding up, so the
                    // table stays within 0..1.
                    s = std::max(s, std::min(1.0f, a * 1.6f) * strength);
                }
        }
    }

    // The place inside its cell of a point given in pixels right and down
    // from any cell's top corner.
    static void CellFraction(float x, float y, float& u, float& v) {
        const float a = x / 50.0f, b = y / 25.0f;
        // Inverse of the grid projection. Moving 100 pixels right adds 1 to u and takes 1 from v,
        // and moving 50 down adds 1 to both, so the fractions repeat with PeriodX and PeriodY.
        u = (b + a) * 0.5f;
        v = (b - a) * 0.5f;
        u -= std::floor(u);
        v -= std::floor(v);
    }
};

const Tables& SharedTables() {
    // Built on the first call. C++ guarantees that the initialisation of a local static runs once,
    // even with several threads calling.
    static const Tables tables;
    return tables;
}

// The % operator keeps the sign of a, and pixel coordinates left of or above the grid origin are
// negative. Mod(-1, 50) is 49, where -1 % 50 would be -1, an invalid table index.
int Mod(int a, int m) { return ((a % m) + m) % m; }

// The layout's cells with the sea margin, and how far each lies from land.
struct Map {
    int margin = BackgroundSeaMargin, width = 0, height = 0;
    std::vector<Ground> cells;
    std::vector<float> shoreDistance;  // in cells, capped

    explicit Map(const IslandLayout& layout) {
        width = layout.sizeU + 2 * margin;
        height = layout.sizeV + 2 * margin;
        cells.assign(static_cast<std::size_t>(width) * height, Water);
        // Rows or letters missing from the layout stay water, and those beyond its declared size
        // are ignored.
        for (int v = 0; v < layout.sizeV && v < static_cast<int>(layout.cells.size()); ++v)
            for (int u = 0; u < layout.sizeU && u < static_cast<int>(layout.cells[v].size()); ++u)
                cells[(v + margin) * width + u + margin] = GroundOf(layout.cells[v][u]);
        // Two chamfer passes: near enough to Euclidean for a colour ramp.
        constexpr float Far = 12.0f;
        shoreDistance.assign(cells.size(), Far);
        // Land starts at 0 and water at the cap, so water further out than 12 cells, or a map
        // without land, simply keeps 12.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i] != Water) shoreDistance[i] = 0;
        auto relax = [&](int x, int y, int dx, int dy, float cost) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
            float& d = shoreDistance[y * width + x];
            d = std::min(d, shoreDistance[ny * width + nx] + cost);
        };
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The first pass reads neighbours to the left and above, which this scan has
                // already settled. The second runs backwards and reads the other four. Both are
                // needed, since one pass carries distance only in the direction of its scan.
                relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, 1.414f), relax(x, y, 1, -1, 1.414f);
            }
        for (int y = height - 1; y >= 0; --y)
            for (int x = width - 1; x >= 0; --x) {
                relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, 1.414f), relax(x, y, -1, 1, 1.414f);
            }
    }
    // Cells by grid index (the margin included); beyond, the open sea.
    Ground At(int u, int v) const {
        const int x = u + margin, y = v + margin;
        if (x < 0 || y < 0 || x >= width || y >= height) return Water;
        return cells[y * width + x];
    }
    float Distance(int u, int v) const {
        // Outside the map the nearest border cell answers, so DistanceAt can sample past the edge.
        const int x = std::clamp(u + margin, 0, width - 1), y = std::clamp(v + margin, 0, height - 1);
        return shoreDistance[y * width + x];
    }
    // Bilinear between cell centres.
    float DistanceAt(float u, float v) const {
        // Shifts by half a cell because the stored values belong to cell centres. u = 3.5 reads
        // cell 3 alone, while u = 4.0 is halfway between cells 3 and 4.
        const float gu = u - 0.5f, gv = v - 0.5f;
        const int iu = static_cast<int>(std::floor(gu)), iv = static_cast<int>(std::floor(gv));
        const float fu = gu - iu, fv = gv - iv;
        const float a = Distance(iu, iv) * (1 - fu) + Distance(iu + 1, iv) * fu;
        const float b = Distance(iu, iv + 1) * (1 - fu) + Distance(iu + 1, iv + 1) * fu;
        return a * (1 - fv) + b * fv;
    }
};

// Clamps before converting, since a value past 255 would wrap around to a dark one.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Returns size x size pixels as RGB bytes, row by row from the top. Pictures are numbered along
// the rows: with perRow 3, index 5 is the third picture of the second row.
std::vector<std::uint8_t> PaintPicture(const IslandLayout& layout, const Map& map, int index) {
    const Tables& t = SharedTables();
    const int size = BackgroundPictureSize;
    const int perRow = std::max(1, layout.perRow);
    // The picture's top-left corner in pixels right and down from the grid's
    // origin, which is the top corner of cell (0, 0).
    const int left = -50 * (layout.sizeV + 2 * map.margin) + size * (index % perRow);
    const int top = -50 * map.margin + size * (index / perRow);
    const Rgb deep = Of(Rgba::Hex(0x2a72aa)), shallow = Of(Rgba::Hex(0x72d0dc)), foam = {0.96f, 0.99f, 1.0f};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size) * size * 3);
    for (int py = 0; py < size; ++py) {
        const int y = top + py;
        for (int px = 0; px < size; ++px) {
            const int x = left + px;
            const float a = (x + 0.5f) / 50.0f, b = (y + 0.5f) / 25.0f;
            // Undoes the projection to find the grid position under the pixel centre. The point
            // 100 right and 50 down is (2, 0). The whole part selects the cell.
            const float uf = (b + a) * 0.5f, vf = (b - a) * 0.5f;
            const int u = static_cast<int>(std::floor(uf)), v = static_cast<int>(std::floor(vf));
            const int cellPlace = Mod(y, PeriodY) * PeriodX + Mod(x, PeriodX);
            const float stroke = t.strokes[Mod(y, 256) * 256 + Mod(x, 256)];
            const Ground own = map.At(u, v);
            Rgb colour = t.ground[own][cellPlace];
            float depth = 0;
            if (own == Water) {
                const float d = map.DistanceAt(uf, vf);
                // Distance is 0 at land cell centres and 1 at the centre of a water cell beside
                // them. The deep colour begins at 0.8 and is full at 5.8: at 3.3 the depth is 0.5,
                // and the mix 0.375. The shallow tint fades out by 1.6.
                depth = Smooth((d - 0.8f) / 5.0f);
                colour = colour.Mix(shallow, (1 - Smooth(d / 1.6f)) * 0.45f).Mix(deep, depth * 0.75f);
                // Sparse glints on the open sea.
                const float glint = t.strokes[Mod(y + 61, 256) * 256 + Mod(x + 97, 256)];
                // Only strokes stronger than 0.6 show as glints, and the depth factor removes them
                // near the shore.
                colour = colour.Mix(foam, std::max(0.0f, glint - 0.6f) * 0.5f * depth);
            } else {
                colour = colour.Mix(Of(t.looks[own].dark), stroke * (own == Grass ? 0.45f : 0.25f));
            }
            // Higher grounds around spill over this one, lowest first.
            const int ownRank = t.rank[own];
            struct Spill {
                int rank;
                float reach;
                Ground ground;
            };
            std::array<Spill, 8> spills;
            int count = 0;
            float foamLine = 0;
            for (int s = 0; s < 8; ++s) {
                const Side& n = Neighbours[s];
                const Ground g = map.At(u + n.du, v + n.dv);
                const int rank = t.rank[g];
                // Only a higher ground spills over this one, so of two neighbours with different
                // ranks just one draws the fringe, and equal grounds draw none.
                if (rank <= ownRank) continue;
                // A corner is skipped when a side neighbour touching it has the same ground,
                // because that side's fringe already runs into the corner.
                if (s >= 4 && (map.At(u + n.du, v) == g || map.At(u, v + n.dv) == g)) continue;
                const float reach = t.reach[s][cellPlace];
                if (own == Water) {
                    // Foam just off the shore, and a fainter line further out.
                    const float near = (reach + 0.7f) / 0.6f, far = (reach + 2.4f) / 0.6f;
                    // Each line is a bump around a negative reach, so it lies outside the land's
                    // fringe: the near one spans -1.3 to -0.1, the far one -3.0 to -1.8. This must
                    // come before the test that drops points with reach 0 or less. Taking the
                    // maximum keeps foam from several neighbours from piling up.
                    foamLine = std::max({foamLine, (1 - std::min(1.0f, near * near)) * 0.55f,
                                         (1 - std::min(1.0f, far * far)) * 0.2f});
                }
                if (reach <= 0) continue;
                // Kept in rank order as they come (at most eight).
                int at = count++;
                // Insertion sort by rank. The strict comparison leaves spills of equal rank in
                // neighbour order.
                while (at > 0 && spills[at - 1].rank > rank) {
                    spills[at] = spills[at - 1];
                    --at;
                }
                spills[at] = {rank, reach, g};
            }
            // Foam goes on before the fringes, so land covers it where they overlap. The spills
            // follow from lowest to highest, which leaves the highest ground on top.
            colour = colour.Mix(foam, foamLine);
            for (int i = 0; i < count; ++i) {
                Rgb over = t.ground[spills[i].ground][cellPlace];
                colour = colour.Mix(over, Smooth(spills[i].reach));
            }
            std::uint8_t* out = &rgb[(static_cast<std::size_t>(py) * size + px) * 3];
            out[0] = Byte(colour.r);
            out[1] = Byte(colour.g);
            out[2] = Byte(colour.b);
        }
    }
    return rgb;
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode hands the bytes over without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A missing key falls back to its default, while broken JSON or a value of the wrong type throws
// an error that names the file.
IslandLayout ParseLayout(const std::string& file, const std::string& text) {
    IslandLayout layout;
    layout.file = file;
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        // The contains tests are required: json is const, and operator[] on a const object must
        // not be given a missing key.
        if (json.contains("size")) {
            layout.sizeU = json["size"].value("u", 1);
            layout.sizeV = json["size"].value("v", 1);
        }
        if (json.contains("cells")) layout.cells = json["cells"].get<std::vector<std::string>>();
        layout.perRow = json.value("xBackgroundImages", 1);
        if (json.contains("backgroundImages")) layout.pictures = json["backgroundImages"].get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
    // PaintPicture divides the picture index by this number to find its row, so zero or less is
    // refused here.
    if (layout.perRow < 1) throw std::runtime_error(file + ": xBackgroundImages must be at least 1");
    return layout;
}

std::vector<IslandLayout> ReadLayouts(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting keeps the order of jobs, returned names and reported
    // errors the same between runs.
    std::sort(files.begin(), files.end());
    std::vector<IslandLayout> layouts;
    for (const fs::path& f : files) layouts.push_back(ParseLayout(f.filename().string(), ReadText(f)));
    return layouts;
}

std::vector<std::uint8_t> PaintBackground(const IslandLayout& layout, int index) {
    // Builds a new Map on each call, which suits single pictures. WriteBackgrounds shares one
    // among all pictures of a layout. The index is not checked against the layout's picture list.
    return PaintPicture(layout, Map(layout), index);
}

std::vector<std::string> WriteBackgrounds(const std::string& folder, const std::string& outFolder, int threads) {
    namespace fs = std::filesystem;
    const std::vector<IslandLayout> layouts = ReadLayouts(folder);
    // Jobs keep pointers to these maps. A deque leaves its elements in place when it grows at the
    // end, where a vector could move them and leave the pointers dangling.
    std::deque<Map> maps;
    struct Job {
        const IslandLayout* layout;
        const Map* map;
        int index;
    };
    std::vector<Job> jobs;
    std::vector<std::string> names;
    for (const IslandLayout& layout : layouts) {
        maps.emplace_back(layout);
        for (std::size_t i = 0; i < layout.pictures.size(); ++i) {
            // Checked for all layouts before the output folder is created, so a bad name stops the
            // run with nothing written.
            if (layout.pictures[i].find('/') != std::string::npos || layout.pictures[i].find('\\') != std::string::npos)
                throw std::runtime_error(layout.file + ": " + layout.pictures[i] + " must be a plain file name");
            jobs.push_back({&layout, &maps.back(), static_cast<int>(i)});
            names.push_back(layout.pictures[i]);
        }
    }
    SharedTables();  // filled before the threads share it
    fs::create_directories(outFolder);
    std::atomic<std::size_t> next{0};
    std::vector<std::string> failures(jobs.size());
    auto work = [&] {
        // The atomic counter gives each job to exactly one thread. That thread alone writes
        // failures[j], so the vector needs no lock.
        for (std::size_t j = next++; j < jobs.size(); j = next++) {
            try {
                const Job& job = jobs[j];
                const auto rgb = PaintPicture(*job.layout, *job.map, job.index);
                const auto bytes = EncodeJpeg(rgb, BackgroundPictureSize, BackgroundPictureSize, BackgroundJpegQuality);
                const fs::path path = fs::path(outFolder) / names[j];
                if (!WriteFileIfChanged(path.string(), bytes)) failures[j] = "cannot write " + path.string();
            } catch (const std::exception& e) {
                failures[j] = e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    // The calling thread works too, so only threads - 1 extra ones start. With threads at 1 or
    // less it does all the work alone.
    for (int i = 1; i < std::max(1, threads); ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    // Read only after the joins, when no thread can still write. The first failure in job order is
    // thrown, whichever happened first, and pictures that succeeded stay on disk.
    for (const std::string& f : failures)
        if (!f.empty()) throw std::runtime_error(f);
    return names;
}

}  // namespace ArtGen
