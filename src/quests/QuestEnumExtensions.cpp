/*
 * Maps a tutorial character to the text key of its name; any value but Male gets "jane".
 */
#include "quests/QuestEnumExtensions.h"

#include "content/localization/Localization.h"

namespace Korv::EnumExtensions {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

ILocalizedStringPtr ToCharacterName(TutorialCharacterType type) {
    return type == TutorialCharacterType::Male ? Localization::Key("john") : Localization::Key("jane");
}

}  // namespace Korv::EnumExtensions
