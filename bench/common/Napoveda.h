#pragma once

// --help and -h for the benchmark programs: the usage, and nothing run.
#include <cstdio>
#include <cstring>

namespace Napoveda {

// True, after printing pouziti to standard output, when an argument asks for help.
inline bool pozadana(int argc, char** argv, const char* pouziti)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(pouziti, stdout);
            return true;
        }
    }
    return false;
}

} // namespace Napoveda
