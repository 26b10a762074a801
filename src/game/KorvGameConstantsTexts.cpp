/*
 * Supplies the sign-in names and the support mail link shown to players, looking up translations
 * at each call rather than storing them.
 */
#include "game/constants/KorvGameConstants.h"

#include "backend/types/AuthenticationType.h"
#include "content/localization/Localization.h"
#include "engine/http/WebRequest.h"

namespace Korv {

using Translation::Localization;

namespace {
std::string Translated(const char* key) { return Localization::Key(key)->Translate(); }

// Form escaping, with "+" written as "%20" so every mail program reads a space.
std::string MailEscape(const std::string& text) {
    std::string escaped = Http::WebRequest::Escape(text);
    std::string out;
    // A plus typed in the text is already "%2B" here, so each one left stands for a space: "a b+c"
    // becomes "a+b%2Bc", then "a%20b%2Bc".
    for (char c : escaped) {
        if (c == '+') out += "%20";
        else out.push_back(c);
    }
    return out;
}
}  // namespace

// Only the username account has a translated name; types without a case get NotAvailableText.
std::string KorvGameConstants::GetSocialName(AuthenticationType type) {
    switch (type) {
        case AuthenticationType::Username: return Translated("your_account");
        case AuthenticationType::GooglePlayGames: return GooglePlayText;
        case AuthenticationType::GameCenter: return GameCenterText;
        default: return NotAvailableText;
    }
}

std::string KorvGameConstants::GetSocialLoginName(AuthenticationType type) {
    if (type == AuthenticationType::Username) return Translated("social_login");
    return GetSocialName(type);
}

std::string KorvGameConstants::GetSupportEmailString(const std::string& playerId, const std::string& friendCode) {
    const std::string subject = "Harborfell 5 Support Request";
    const std::string body = Translated("dear_customer_support") + "\n\n<" + Translated("describe_issue") + ">\n\n###" +
                             Translated("dont_remove_support_ids") + "###\nPlayerId: " + playerId +
                             "\nFriendCode: " + friendCode + "\nGame Version: " + VersionString() + "\n\n";
    // Subject and body are escaped whole, after assembly, so line breaks or "&" in them cannot
    // split the link's query.
    return "mailto:" + SupportEmailAddress() + "?subject=" + MailEscape(subject) + "&body=" + MailEscape(body);
}

}  // namespace Korv
