#pragma once
// Starting the translation service in tests: from a folder of resources
// (the shipped data folder or a small fixture set) or from texts in memory.
#include <map>
#include <string>

#include "content/localization/Localization.h"

namespace Korv::Testing {

// Resource names are file paths below the folder.
Translation::TextResourceLoader FolderLoader(std::string folder);
Translation::TextResourceLoader MapLoader(std::map<std::string, std::string> texts);

// Starts the service from the shipped data folder and makes the culture with
// this identifier current.
void UseShippedLocalization(const std::string& identifier = "English");

// Starts the service from the loader and makes the culture with this
// identifier current (no culture when the identifier is empty).
void UseLocalization(Translation::TextResourceLoader loader, const std::string& identifier);

// The available culture with this identifier, or null.
Translation::Localization::CulturePtr FindCulture(const std::string& identifier);

}  // namespace Korv::Testing
