#include "desktop/services/DamagedDatabase.h"

#include "desktop/services/Files.h"
#include "engine/Log.h"

namespace Desktop
{
namespace
{
namespace fs = std::filesystem;

fs::path FreeName(const fs::path& file)
{
    for (int number = 1;; ++number)
    {
        if (auto name = WithSuffix(file, fmt::format(".damaged-{}", number)); !Exists(name))
            return name;
    }
}
} // namespace

bool HardLink(const fs::path& file, const fs::path& secondName)
{
    std::error_code error;
    fs::create_hard_link(file, secondName, error);
    return !error;
}

void SetAside(const fs::path& file, const fs::path& replacement, SecondName secondName)
{
    const fs::path aside = FreeName(file);
    if (replacement.empty())
        fs::rename(file, aside);
    else if (!secondName(file, aside))
        fs::copy_file(file, aside);

    // Left behind, the old log would be played into the new database.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
    {
        if (Exists(WithSuffix(file, suffix)))
            fs::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    }

    if (!replacement.empty())
        fs::rename(replacement, file);
    Log::Warning("{} was set aside as {}", file.string(), aside.filename().string());
}
} // namespace Desktop
