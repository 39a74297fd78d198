// Firestore's answer for the day's puzzle, as far as a board laid out from it.
#include "desktop/services/FirestoreDocuments.h"
#include "fuzz/FuzzApp.h"
#include "fuzz/LayOut.h"
#include "game/board/DailyStore.h"
#include "packages/localization/Localization.h"
#include "rules/BoardDifficulty.h"
#include "rules/DailyWords.h"

#include <algorithm>

namespace
{
// The same size serves both ways into the puzzle, the split of raw bytes and the store's own
// reading, so a word that fits in one has to fit in the other.
constexpr Rules::GridSize SIZE = Rules::DAILY_BOARD.Size();

// States what the search may count on and then runs it. It is called for the words split straight
// from the input and again for those that DailyStore reads back.
void RequirePlayable(const std::vector<std::string>& words)
{
    Require(std::ssize(words) <= Rules::MAX_DAILY_WORDS, "the number of words is bounded");
    for (const std::string& word : words)
    {
        // The length is counted in letters, since a letter outside ASCII takes several bytes and
        // size() would overstate it.
        Require(!word.empty() && Rules::LetterCount(word) <= SIZE.LongestSide(), "a word fits the grid");
        // A word always finds itself, so a count of 1 means no duplicate. The scan is quadratic,
        // which the bound on the number of words keeps cheap.
        Require(std::ranges::count(words, word) == 1, "no word comes twice");
    }
    LayOut(words, SIZE);
}

Platform::Documents::Snapshot ReadFromFirestore(std::string_view answer)
{
    Fake::Http http;
    Platform::Documents::Snapshot read;
    Desktop::FirestoreDocuments firestore({.documentsUrl = "https://firestore.test"}, http);
    // The callback fills a local by reference, so it has to run before this function returns.
    // Calling done() below delivers the answer.
    firestore.Read("daily", "today", [&](const Platform::Documents::Snapshot& snapshot) { read = snapshot; });
    http.sent.at(0).done({.status = 200, .body = std::string(answer)});
    return read;
}
} // namespace

void Fuzz(std::string_view input)
{
    // The database in the data folder, unlike JSON, can hold any bytes.
    RequirePlayable(Rules::SplitDailyWords(input, SIZE));

    const Platform::Documents::Snapshot snapshot = ReadFromFirestore(input);
    if (snapshot.outcome != Platform::Documents::Outcome::Found)
        return;

    FuzzApp app;
    app.resources.texts["Texts"] = "code,English\nHello,Hello";
    app.Add<Fennrook::Localization>();
    app.Step();

    // The store first writes an empty puzzle, which shows where it looks for today's.
    DailyStore store;
    store.LoadDbData(SIZE, [&](const std::optional<Rules::Category>&) { store.SetDbData({}); });
    app.Step();
    // The next line overwrites the first entry, which is the day's only if there is no other.
    Require(app.documents.stored.size() == 1, "the day has a document");
    // The fuzzed fields go in under the key that the store chose itself, so the second load finds
    // them.
    app.documents.stored.begin()->second = snapshot.fields;

    std::optional<Rules::Category> puzzle;
    store.LoadDbData(SIZE, [&](std::optional<Rules::Category> read) { puzzle = std::move(read); });
    app.Step();
    // An empty `puzzle` fails here, before its name is read.
    Require(puzzle && puzzle->name.find('\n') == std::string::npos, "the heading is one line");
    RequirePlayable(puzzle->words);
}
