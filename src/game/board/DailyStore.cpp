/*
 * Shares one daily puzzle among the players of a language, as a document holding a category and
 * its words. LoadDbData reads today's document and passes its category on, or nothing if there is
 * none to use. In that case `_createsBoard` remembers how a new puzzle may be written, and
 * SetDbData writes it once the board has been generated.
 */
#include "game/board/DailyStore.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/localization/Localization.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "rules/DailyWords.h"
#include "rules/Letters.h"

#include <algorithm>

using Platform::Documents;

namespace
{
constexpr const char* CATEGORY = "CATEGORY";
constexpr const char* WORDS = "WORDS";
constexpr std::size_t LONGEST_CATEGORY = 40;

std::string Collection()
{
    return "daily_" + std::string(ToString(Fennrook::Localization::Instance()->language()));
}

std::string DocumentId()
{
    const std::chrono::year_month_day today = Services().clock.LocalToday();
    std::string id = Services().device.FormatDate(static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                                                  static_cast<unsigned>(today.day()));
    // Keeps the part before the first space; a text without a space is kept whole.
    id = id.substr(0, id.find(' '));
    std::ranges::replace(id, '/', '_');
    return id;
}

std::string FieldOf(const Documents::Snapshot& snapshot, const char* name)
{
    const auto field = snapshot.fields.find(name);
    return field == snapshot.fields.end() ? "" : field->second;
}

/// Anyone may have written the name, so it is cut to one short line.
std::string AsHeading(std::string_view name)
{
    // The length is cut on the decoded text, so it counts characters and does not split one in the
    // middle of its bytes.
    return Rules::Encode(Rules::Decode(name.substr(0, name.find('\n'))).substr(0, LONGEST_CATEGORY));
}
} // namespace

void DailyStore::LoadDbData(Rules::GridSize size, Loaded done)
{
    Services().documents.Read(Collection(), DocumentId(),
                              Bind(this, [this, size, done = std::move(done)](const Documents::Snapshot& snapshot) {
                                  done(InitFBBoard(snapshot, size));
                              }));
}

void DailyStore::SetDbData(const Rules::Level& level)
{
    // Empty for normal levels and when today's puzzle was found, so nothing is written then. That
    // holds even if the generator had to replace the stored category.
    if (!_createsBoard)
        return;
    std::vector<std::string> words;
    for (const Rules::PlacedWord& placed : level.words)
        words.push_back(placed.word);
    // All placed words are stored, as Board passes the level before cutting it to the listed ones.
    // The exchange uses the permission up, so one load leads to at most one write.
    Services().documents.Write(Collection(), DocumentId(),
                               {{CATEGORY, level.category}, {WORDS, Rules::JoinDailyWords(words)}},
                               *std::exchange(_createsBoard, std::nullopt));
}

std::optional<Rules::Category> DailyStore::InitFBBoard(const Documents::Snapshot& snapshot, Rules::GridSize size)
{
    switch (snapshot.outcome)
    {
    case Documents::Outcome::Found:
        return Rules::Category{AsHeading(FieldOf(snapshot, CATEGORY)),
                               Rules::SplitDailyWords(FieldOf(snapshot, WORDS), size)};
    case Documents::Outcome::Missing:
        Log::Info("[DailyStore.LoadDbData] There is no puzzle for today yet");
        // The read has shown that there is no document, so replacing is allowed, unlike after a
        // failed read.
        _createsBoard = Documents::WriteMode::CreateOrReplace;
        break;
    case Documents::Outcome::Failed:
        Log::Error("[DailyStore.LoadDbData] {}", snapshot.error);
        // The document may well exist, and others may be playing it.
        _createsBoard = Documents::WriteMode::CreateOnly;
        break;
    }
    // Tells the caller to generate a board from the language's own words.
    return std::nullopt;
}
