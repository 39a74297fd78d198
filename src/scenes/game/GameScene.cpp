/*
 * Assembles the game screen under one root object and ties its parts together. The helpers add
 * objects and store references to them in the components that will use them. BuildGame works in
 * order of need: the messages before the grid card that uses their bubble, the card before the
 * board, the board before the power-ups, and the manager after those. From then on the parts meet
 * through events, such as the board's onWon and onUnbuildable.
 */
#include "scenes/Scenes.h"

#include "engine/Application.h"
#include "game/board/Board.h"
#include "game/board/GameManager.h"
#include "platform/AppConfig.h"
#include "scenes/common/Background.h"
#include "scenes/common/CoinCounter.h"
#include "scenes/common/SceneManagers.h"
#include "scenes/game/GameLayout.h"
#include "scenes/game/GridCard.h"
#include "scenes/game/Messages.h"
#include "scenes/game/PowerUpRow.h"
#include "scenes/game/SecretBook.h"
#include "scenes/game/WordCard.h"
#include "scenes/results/ResultScreen.h"
#include "scenes/widgets/Buttons.h"

using Lettergrid::GameManager;

namespace Scenes
{
namespace
{
// Shared by the top bar's back button and the no-board notice, so that both log the same event and
// open the same pop-up.
void LeadBack(Button& button, GameManager& manager)
{
    button.onClick.Add(&manager, [&manager] {
        manager.FirebaseButtonTapEvent("back-game");
        manager.HomePopUp();
    });
}

void FillTopBar(GameObject& bar, GameManager& manager)
{
    LeadBack(AddIconButton(bar, "BackButton", Theme::BLUE, "Art/Icons/back", GameLayout::BACK).button, manager);

    // The outline keeps it readable on the lightest sky.
    TextStyle header = Theme::Light(60);
    header.outline = 5;
    header.shadowColor = Theme::INK;
    manager._header = AddLabel(bar, "Header", header, {{0, 0}, {390, 90}});
}

void AddExportButton(GameObject& topBar, Board& board)
{
    const Spot spot{{226, -96}, {96, 104}, Anchor::TopLeft};
    AddIconButton(topBar, "ExportButton", Theme::SLATE, "Art/Icons/export", spot)
        .button.onClick.Add(&board, &Board::SaveBoard);
}

/// What takes the grid's place when there is none to be had.
GameObject& AddNoBoardNotice(GameObject& parent, GameManager& manager)
{
    GameObject& notice = AddCard(parent, "NoBoardNotice", {{0, 140}, {900, 720}}).Object();
    notice.SetActive(false);
    AddImage(notice, "Picture", "Art/Marks/unknown", {{0, 220}, Vec2{170}});
    TextStyle message = Theme::Ink(50);
    message.wrap = true;
    AddText(notice, "noBoard", message, {{0, 0}, {780, 220}});
    LeadBack(AddButton(notice, "NoBoardMenuButton", Theme::GREEN, {{0, -220}, {560, 140}}, "noBoardBack").button,
             manager);
    return notice;
}

// The board and its generator are given the same parser, which sits on the object with them. The
// card must come finished from AddGridCard, because its background is looked up here, when the
// handler is added.
Board& AddBoard(GameObject& object, const GridCard& card, WordColumn& column, const SecretBook& secrets)
{
    Board& board = object.Add<Board>();
    board._parser = object.Add<Lettergrid::IOParser>();
    board._generator = object.Add<BoardGenerator>();
    board._generator->_parser = board._parser;
    board._letterGrid = card.grid;
    board._selection = card.selection;
    board._wordColumn = column;
    board._secretWordsPowerUp = secrets.book;
    board._secretWordsPowerUpButton = secrets.button;
    board.onWon.Add(&secrets.book, &SecretWordPowerUp::HidePanel);

    // The two cards are always equally wide.
    card.grid.onShaped.Add(&column, [&words = column.Object(), &grid = *card.grid._boardBG] {
        // Only the width is copied: a word card 300 high with a background 960 wide becomes 960 by
        // 300.
        words.SetSize({grid.GetSize().x, words.GetSize().y});
    });
    return board;
}

void SetSounds(GameManager& manager)
{
    manager._musicTutorial = "Audio/Music/tutorial";
    manager._musicNormal = "Audio/Music/normal";
    manager._correctWord = "Audio/Effects/correct";
    manager._niceWords = {"Audio/Effects/praise0", "Audio/Effects/praise1", "Audio/Effects/praise2",
                          "Audio/Effects/praise3"};
    manager._secretWordClip = "Audio/Effects/secret";
    manager._btnSound = "Audio/Effects/button";
}
} // namespace

void BuildGame(GameObject& root)
{
    AddSceneManagers(root);
    AddBackground(root);
    GameObject& playArea = AddPlayArea(root);
    GameObject& topBar = AddObject(playArea, "TopBar", GameLayout::TOP_BAR);
    WordColumn& column = AddWordCard(playArea);
    const Messages messages = AddMessages(playArea);
    const GridCard card = AddGridCard(playArea, messages.bubble);
    GameObject& bottomRow = AddObject(playArea, "BottomRow", GameLayout::BOTTOM_ROW);
    // The book is built first, as an argument, so its button enters the bottom row ahead of the
    // power-ups.
    Board& board = AddBoard(card.root, card, column, AddSecretBook(root, bottomRow));
    const PowerUpRow powerUps = AddPowerUpRow(root, bottomRow, board, card);

    // Made after the power-ups, so that they have loaded their charges when it starts.
    GameObject& controller = AddObject(root, "GameManager");
    GameManager& manager = controller.Add<GameManager>();
    SetSounds(manager);

    FillTopBar(topBar, manager);
    Button& coins = AddCoinCounter(topBar, "games");
    if (Services().config.exporter.enabled)
        AddExportButton(topBar, board);
    // The notice is built here, as the handler is added, and only shown by it later. The card is
    // captured by value because the local struct ends with BuildGame, while the objects it refers
    // to live on.
    board.onUnbuildable.Add(&board, [&column, &bottomRow, card, &notice = AddNoBoardNotice(card.root, manager)] {
        // The card's root has to stay active, since the notice is its child, so only its body is
        // hidden.
        for (GameObject* part : {&column.Object(), &card.body, &bottomRow})
            part->SetActive(false);
        notice.SetActive(true);
    });

    manager._levelCompleted = AddResultScreen(root, coins);
    board.onWon.Add(manager._levelCompleted.Get(), &LevelCompletedScreen::RecordWin);

    // The manager was constructed before it had these references, so its constructor cannot use
    // them; they have to be set before it starts.
    manager._board = board;
    manager._hints = powerUps.hints;
    manager._fan = powerUps.fan;
    manager._bomb = powerUps.bomb;
    manager._praise = messages.praise;
    manager._slide = controller.Add<ScreenSlide>();
    manager._slide->_topElements = {topBar, column.Object()};
    manager._slide->_leftElements = {card.root, messages.root};
    manager._slide->_downElements = {bottomRow};
    // The background again, so that the screen seems bare until its parts slide in.
    manager._frontBG = AddBackground(AddLayer(root, "Cover", GameLayout::COVER_ORDER));
    // The cover takes the touches too, so that buttons behind it cannot be pressed while it is up.
    manager._frontBG->SetRaycastTarget(true);
}
} // namespace Scenes
