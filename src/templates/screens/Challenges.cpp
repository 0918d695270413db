/*
 * Builds the challenge hub, with a card each for the endless and tower modes, and the lobby of the
 * endless mode. The cards come from one function fed with a constant description, so they differ
 * in data and not in layout. The lobby sets the player's side on the left against the opponents'
 * on the right, with the play and power buttons between them. Text that depends on the player's
 * state is left empty and its label handed to the screen.
 */
#include "core/looks/Looks.h"
#include "core/tables/Roster.h"
#include "engine/anim/Skeleton.h"
#include "meta/challenge/UIChallenge.h"
#include "meta/challenge/UIEndlessMode.h"
#include "meta/story/AvatarStrip.h"
#include "templates/Templates.h"
#include "templates/kit/Avatars.h"
#include "templates/kit/CurrencyBar.h"
#include "templates/kit/Pedestal.h"
#include "templates/kit/Plaques.h"
#include "templates/kit/Register.h"
#include "templates/screens/LobbyParts.h"

namespace astrion {
namespace {

using namespace kit;

struct Choice {
  // Offset from the middle of the screen. Its sign also decides the timing of the picture's
  // bobbing in ChoiceCard.
  float x;
  const char *title, *about, *card, *picture, *ribbon;
};

constexpr Choice kEndless{-380,
                          "Endless",
                          "Hold out against wave after wave.\nEvery kill pays.",
                          "ui/card_purple",
                          "challenge/endless",
                          "ui/ribbon_purple"};
constexpr Choice kTower{380,
                        "Tower",
                        "Climb floor by floor,\none guardian at a time.",
                        "ui/card_blue",
                        "challenge/tower",
                        "ui/ribbon_blue"};

Node& ChoiceCard(Node& root, const Choice& choice, Handler open) {
  // The whole card is the button, so everything added to it below is part of what the player taps.
  Node& card = Tappable(root, std::move(open), {choice.x, -56, 640, 780}).node;
  Backing(card, choice.card).borderScale = 1.5f;
  Rays(card, kWhite.WithAlpha(0.6f), {.y = 40, .w = 620});
  // The card on the right, at 380, gets 0.4 and the one on the left gets 0, so the two pictures do
  // not bob in step.
  Bob(Picture(card, choice.picture, {.y = 50, .w = 560}).node, 10, 4, choice.x > 0 ? 0.4f : 0);
  Sparkles(card, {0, 20, 520, 420});
  Ribbon(card, choice.title, {.y = -14, .w = 720, .anchor = kTop}, choice.ribbon);
  Node& plate = Picture(card, "ui/glass", {0, 92, 590, 130, kBottom}).node;
  Text(plate, choice.about, kCaption.Sized(34).Wrapped(), {.w = 560, .h = 110});
  return card;
}

void BuildHub(Node& root, UIChallenge& hub) {
  Backdrop(root, "backdrops/challenge");
  hub.objButtonEndless = ChoiceCard(root, kEndless, HANDLER(hub, ButtonEndless));
  hub.objButtonTower = ChoiceCard(root, kTower, HANDLER(hub, ButtonTower));
  ScreenHeader(root, "Challenge", HANDLER(hub, BtnBackClick));
  AddItemsButton(CurrencyBar(root));
}

// A few of those who may come through the portal, each on a stand of the opponents' side: the nearest facing
// the hero's pedestal, the other two set back on either side of him.
void Horde(Node& root) {
  struct Lurker {
    int idEnemy;
    Place place;  // the middle of the stand's top, and the figure's height
    Color shade;
  };
  constexpr Color kFar = Rgb(0xc4b4ec);
  // The first number is an index into Roster::enemies, so reordering that list changes who stands
  // here. The tall middle figure comes last and is drawn over the two far ones. The places' widths
  // are zero, as the stand's width is worked out from the height.
  constexpr Lurker kLurkers[] = {
      {4, {300, 80, 0, 215}, kFar}, {11, {870, 100, 0, 205}, kFar}, {14, {610, -70, 0, 320}, kWhite}};
  Glow(root, Rgb(0xff7ab0, 0.6f), {620, 90, 800, 620});
  for (const auto& [idEnemy, place, shade] : kLurkers) {
    Node& stand = Group(root, {place.x, place.y});
    // A figure 320 high gets a stand about 230 wide, lowered by about 54 so that its top, and not
    // its centre, lies at the given place.
    const float width = place.h * 0.72f;
    Picture(stand, "ui/pedestal_foe", {.y = -width * 0.235f, .w = width}).color = shade;
    Glow(stand, Rgb(0xff8a70, 0.3f), {0, place.h * 0.4f, place.h, place.h * 1.1f});
    // The figure's group is raised by 0.55 of its height, 176 for one 320 high, to put it on the
    // stand. The shade is given to stand and figure alike, so that the far ones look equally dim.
    Looks::AddPuppet(Group(stand, {0, place.h * 0.55f}), Roster::enemies[idEnemy], place.h).color = shade;
  }
}

void BuildEndlessLobby(Node& root, UIEndlessMode& lobby) {
  lobby.isShowBanner = true;
  Backdrop(root, "backdrops/endless");
  // Shares its x of -620 with the party panel, so the leader stands right above his party; move
  // them together.
  lobby.leader = Pedestal(root, {-620, -70, 0, 390}).hero;
  // Built before the opponents' panel and the buttons, so these are drawn over the horde where
  // they meet.
  Horde(root);
  Pulse(Picture(root, "hud/vs", {.y = 310, .w = 260}).node, 0.05f, 2);

  PartyPanel(root, lobby, {-620, -350});
  Node& foes = Picture(root, "ui/glass", {620, -350, 540, 330}).node;
  Text(foes, "Opponents", kHeading.Sized(42), {.y = -42, .anchor = kTop});
  lobby.itemAvatarEndlessMode_Enemy =
      AvatarRow<ItemAvatarEndlessMode>(foes, HeroType::enemy, {0, 32, 440, 126});
  Text(foes, "Drawn at random,\nstronger with every wave", kNote.Sized(30), {0, 66, 500, 76, kBottom});

  Node& tickets = Pill(root, "icons/ticket", {600, -72, 260, 72, kTopLeft});
  // Starts empty; the lobby writes the number of tickets into it.
  lobby.txtTimesPlayEndlessMode = Text(tickets, "", kValue, {.x = 20, .w = 150});
  RoundButton(root, "icons/info", Tone::blue, HANDLER(lobby, ButtonInfo), {790, -72, 90, 90, kTopLeft});
  PlayButtons(root, lobby, "icons/ticket", HANDLER(lobby, ButtonPlay), {0, -424, 560, 176});

  // Both halves of the result are used: the node carries the price tag, so it moves with the
  // button, and the button itself goes to the lobby.
  const auto powerUp = TextButton(root, "Power +20%", Tone::purple, HANDLER(lobby, ButtonWatchVideoToFight),
                                  {0, -262, 560, 120}, "icons/video");
  Node& cost = Picture(powerUp.node, "icons/ticket", {-30, -6, 84, 84, kTopRight}).node;
  Text(cost, "-1", kCaption, {.y = -2, .w = 60});
  lobby.btnBuffPower = powerUp.button;

  ScreenHeader(root, "Endless", HANDLER(lobby, ButtonBack));
  AddItemsButton(CurrencyBar(root));
}

}  // namespace

void RegisterChallenges() {
  // The two builders are told apart by the type of their second parameter, which is the screen
  // they fill.
  RegisterScreen(BuildHub);
  RegisterScreen(BuildEndlessLobby);
}

}  // namespace astrion
