/*
 * Makes a uniquely named folder under the system's temporary path and removes it, contents
 * included, on destruction.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <system_error>

namespace tolltown {

TemporaryFolder::TemporaryFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "tolltown-XXXXXX").string();
    // mkdtemp fills in the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tolltown
