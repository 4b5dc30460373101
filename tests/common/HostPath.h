#pragma once
#include <cstdlib>
#include <string>

// Paths that the build hands to the tests through the environment are Unix
// paths; under Wine the host's root is drive Z:.
inline std::string WindowsPath(std::string path)
{
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// The Windows form of a path given in an environment variable; empty when unset.
inline std::string PathFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? WindowsPath(value) : std::string();
}
