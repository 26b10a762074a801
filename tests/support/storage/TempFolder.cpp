/*
 * Makes the folder with mkdtemp and deletes it through FileSystem on destruction.
 */
#include "support/storage/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "core/FileSystem.h"

namespace Korv::Testing {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/hf-test-XXXXXX";
    // mkdtemp writes the final name into pattern, so path_ is taken afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // An exception leaving a destructor would end the test process.
    try {
        FileSystem::DeleteDirectory(path_);
    } catch (...) {
    }
}

std::string TempFolder::operator/(const std::string& name) const { return FileSystem::Join(path_, name); }

}  // namespace Korv::Testing
