// Stands in for libFuzzer under any compiler: runs the target once over each file that is named.
#include "fuzz/Fuzz.h"

#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    Require(argc > 1, "there are inputs to replay");
    for (int i = 1; i < argc; ++i)
    {
        std::fprintf(stderr, "%s\n", argv[i]);
        const std::ifstream file(argv[i], std::ios::binary);
        Require(file.is_open(), "the input can be read");
        std::ostringstream bytes;
        bytes << file.rdbuf();
        Fuzz(bytes.str());
    }
}
