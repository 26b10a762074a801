/*
 * Turns price-point text into product records keyed the way StoreProduct::Update reads them. Parse
 * first collects trimmed key and value pairs, then walks them, opening a record whenever the group
 * part of the key changes. SetPrice and FormatPrice fill the price entries, and IsAccepted judges
 * the result by its first record. An unreadable version or type is logged and given a default,
 * while an unreadable price is left out.
 */
#include "shop/types/PricePoints.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "core/OrderedMap.h"

namespace Korv {

namespace {

// The result views the caller's text, which must outlive it. Parse splits at \n alone, so this
// also removes the \r of a Windows line ending.
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A dollar and a euro line both write the shared price, text and currency code, so the later one
// decides them: 4.99 dollars then 5.49 euros leaves ProductPrice 5.49 in EUR, with
// ProductDollarPrice still 4.99.
void SetPrice(StorageDictionary& record, const std::string& value, const char* priceKey, std::string_view prefix,
              const char* code) {
    const std::optional<Decimal> price = Decimal::TryParse(value);
    if (!price) return;
    record.Set("ProductPrice", *price);
    record.Set(priceKey, *price);
    record.Set("ProductFormattedPrice", PricePoints::FormatPrice(prefix, *price));
    record.Set("ProductCurrencyCode", code);
}

}  // namespace

// Pads after rounding: 4.5 has one digit after the point and gains one zero, while 5 has no point
// and gains .00; 2.005 rounds to 2.01.
std::string PricePoints::FormatPrice(std::string_view prefix, const Decimal& amount) {
    std::string text = Decimal::Round(amount, 2, MidpointRounding::AwayFromZero).ToString();
    const auto point = text.find('.');
    if (point == std::string::npos) {
        text += ".00";
    } else {
        text.append(2 - std::min<std::size_t>(2, text.size() - point - 1), '0');
    }
    return std::string(prefix) + text;
}

PricePoints PricePoints::Parse(std::string_view text) {
    OrderedMap<std::string, std::string> lines;
    std::size_t start = 0;
    // The bound includes text.size(), where substr still yields an empty line, so empty text and a
    // final newline both end through the break.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (const auto eq = line.find('='); eq != std::string_view::npos) {
            std::string key(Trim(line.substr(0, eq)));
            std::string value(Trim(line.substr(eq + 1)));
            if (lines.Contains(key)) Log::Warning("Result dictionary already contains key '" + key + "'");
            lines.Set(std::move(key), std::move(value));
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }

    PricePoints result;
    std::string group;
    bool hasRecord = false;
    for (const auto& [key, value] : lines) {
        if (key == "version") {
            int version = -1;
            if (InvariantNumber::TryParseInt32(value, version)) {
                result.version = version;
            } else {
                Log::Warning("Failed to parse pricepoints version '" + value + "' to int.");
                result.version = -1;
            }
            continue;
        }
        // The last dot splits the key, so shop.gold.name is field name of group shop.gold.
        const auto dot = key.rfind('.');
        if (dot == std::string::npos) continue;
        std::string lineGroup = key.substr(0, dot);
        const std::string field = key.substr(dot + 1);
        // hasRecord covers a first key such as .name, whose empty group equals the initial one;
        // without it back() would run on an empty vector. Only neighbouring lines share a record,
        // so a group that returns later opens another.
        if (!hasRecord || lineGroup != group) {
            result.records.emplace_back();
            group = std::move(lineGroup);
            hasRecord = true;
        }
        StorageDictionary& record = result.records.back();
        if (field == "name") {
            record.Set("ProductIdentifier", value);
        } else if (field == "dollar") {
            SetPrice(record, value, "ProductDollarPrice", "$ ", "USD");
        } else if (field == "euro") {
            SetPrice(record, value, "ProductEuroPrice", "\xE2\x82\xAC ", "EUR");
        } else if (field == "description") {
            record.Set("ProductDescription", value);
        } else if (field == "available") {
            const std::string lower = Lower(value);
            if (lower == "true" || lower == "false") record.Set("Available", lower == "true");
        } else if (field == "type") {
            int type = 0;
            if (value == "subscription") {
                type = 1;
            } else if (value != "consumable") {
                Log::Warning("IAP type string '" + value + "' is not supported");
            }
            record.Set("Type", type);
        } else {
            StorageDictionary custom = record.GetStorageDict("CustomProperties");
            custom.Set(field, value);
        }
    }
    return result;
}

bool PricePoints::IsAccepted() const {
    if (records.empty()) return false;
    const StorageDictionary& first = records.front();
    return first.Contains("ProductIdentifier") && first.Contains("ProductPrice") && first.Contains("CustomProperties");
}

}  // namespace Korv
