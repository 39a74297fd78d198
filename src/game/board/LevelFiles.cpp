/*
 * Connects the resource files with the parsing and formatting done by the Rules functions.
 * Failures end in a log entry and an empty or false result, so callers have to check what they
 * get.
 */
#include "game/board/LevelFiles.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "game/board/IOParser.h"
#include "platform/AppConfig.h"
#include "platform/Resources.h"

Rules::BoardDifficultyLevelsFile LevelFiles::LoadDifficulty(const std::string& path)
{
    auto table = Rules::ParseBoardDifficulty(Services().resources.LoadText(path).value_or(""), path);
    if (table)
        return std::move(*table);
    Log::Error("[LevelFiles.LoadDifficulty] {}", table.GetError().ToString());
    return {};
}

std::optional<Rules::Level> LevelFiles::LoadLevelFromFile(int level, Rules::GridSize size, int goal)
{
    // The number is the one that IOParser uses for its word lists: index 2 reads
    // "GenBoard/language2".
    const std::string path = "GenBoard/language" + std::to_string(Lettergrid::LanguageIndex());
    const std::optional<std::string> text = Services().resources.LoadText(path);
    auto read = Rules::ReadLevel(text, path, level, size, goal);
    if (read)
        return std::move(*read);
    Log::Error("[LevelFiles.LoadLevelFromFile] {}", read.GetError().ToString());
    return std::nullopt;
}

bool LevelFiles::Export(const Rules::Level& level, const std::string& name)
{
    std::string file = Services().config.exporter.folder;
    // The folders "out" and "out/" lead to the same file; an empty folder gets no slash, which
    // would turn the name into a path from the root.
    if (!file.empty() && !file.ends_with('/'))
        file += '/';
    file += name + ".txt";

    const bool written = Services().resources.AppendLine(file, Rules::FormatLevelLine(level));
    if (!written)
        Log::Error("[LevelFiles.Export] Could not write to {}", file);
    return written;
}
