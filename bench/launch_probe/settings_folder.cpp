/*
 * Creates a uniquely named folder under /tmp and deletes it with its contents on destruction.
 */
#include "bench/launch_probe/settings_folder.h"

#include <stdexcept>
#include <system_error>

#include <stdlib.h>

SettingsFolder::SettingsFolder()
{
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/launch-probe.XXXXXX";
    if (!::mkdtemp(pattern))
        throw std::runtime_error("cannot create a settings folder");
    path = pattern;
}

SettingsFolder::~SettingsFolder()
{
    // Taking an error code keeps remove_all from throwing file system errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
