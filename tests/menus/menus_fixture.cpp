/*
 * Assembles by hand the object tree that the menu tests click through: first the kit's managers,
 * then data, maps, player and boss, then a canvas with the home, in-run, lose and win menus and
 * two collection screens. Build drives the other builders; they share the fixture's pointers,
 * which the tests read later. The order matters, since BuildHome and BuildInRun write through
 * game, and BuildOfferPanel and BuildCollections write through home, so each pointer must be set
 * before the builder that follows it.
 */
#include "tests/menus/menus_fixture.h"

#include "progression/bonus.h"
#include "progression/bonus_module.h"
#include "progression/bonus_button.h"

namespace evo::test {

void MenusFixture::Build() {
    // Stays open until Build returns, so it also spans the calls to the other builders. Many
    // components here get their fields only after AddComponent, and all of that wiring happens
    // inside this one scope.
    Scene::BuildScope build(scene);
    BuildKit();
    data = &scene.CreateObject("Data").AddComponent<DataManager>();
    // The booster store, empty: tests that offer boosters fill it.
    scene.CreateObject("Store").AddComponent<BonusModule>();
    scene.CreateObject("Resources").AddComponent<ResourcesManager>();
    SceneObject& templateObject = scene.CreateObject("Map1");
    // Switched off before Map is added, so the template itself is never an active map while the
    // scene is built. The controller keeps a pointer to it, and the fixture's constructor has
    // already installed CopyMapTemplate as the map instantiator.
    templateObject.SetActive(false);
    controller = &scene.CreateObject("Controller").AddComponent<RecordedController>();
    controller->mapTemplate = &templateObject.AddComponent<Map>();
    controller->iTransition = &MakeImage("Transition", controller->Owner());
    controller->iLogo = &MakeImage("Logo", controller->Owner());
    // Both corners at 0,0 plus the zero offsets from Element give a box without area: these two
    // buttons fill the controller's fields but offer the pointer nothing to hit.
    controller->bGetNow = &MakeButton("GetNow", controller->Owner(), {0, 0}, {0, 0});
    controller->bNoThxx = &MakeButton("NoThanks", controller->Owner(), {0, 0}, {0, 0});
    controller->previsionGm = &scene.CreateObject("Prevision", &controller->Owner());
    controller->toFill = &MakeImage("ToFill", controller->Owner());
    controller->toColor = &MakeImage("ToColor", controller->Owner());
    controller->logoHolder = &MakeImage("LogoHolder", controller->Owner());
    controller->pourcentage = &Element("Percent", controller->Owner(), {0, 0}, {0, 0}).AddComponent<Text>();
    scene.CreateObject("Cam").AddComponent<RecordedCam>();
    player = &scene.CreateObject("Player").AddComponent<Player>();
    player->character = &scene.CreateObject("Runner").AddComponent<RecordedCharacter>();
    SceneObject& bossObject = scene.CreateObject("Boss");
    // Off before Enemy is added, like the map template; a test that needs the boss in play has to
    // switch it on through the boss pointer.
    bossObject.SetActive(false);
    boss = &bossObject.AddComponent<Enemy>();

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    // Must exist before BuildHome and BuildInRun, which store their menus in it.
    game = &scene.CreateObject("Game").AddComponent<Game>();
    game->fullGameController = controller;
    // Records the states in order of entry, repeats included, so a test can count entries after
    // clearing the list. The lambda holds this; entered is declared before scene and so outlives
    // it, which keeps a state change during scene teardown from touching a dead vector.
    game->onStateChanged.AddListener([this](States s) { entered.push_back(s); });
    BuildHome(canvas);
    BuildInRun(canvas);
    lose = &Element("MenuLose", canvas, {0, 0}, {1, 1}).AddComponent<MenuLose>();
    // Click taps the centre of a button's box, so boxes shown together must not cover each other's
    // centres: Retry's lies at x 0.25 and Skip's at x 0.75.
    lose->bRetry = &MakeButton("Retry", lose->Owner(), {0.1f, 0.1f}, {0.4f, 0.2f});
    lose->bSkip = &MakeButton("Skip", lose->Owner(), {0.6f, 0.1f}, {0.9f, 0.2f});
    lose->tReason = &MakeLabel("Reason", lose->Owner());
    win = &Element("MenuWin", canvas, {0, 0}, {1, 1}).AddComponent<MenuWin>();
    win->bNext = &MakeButton("Next", win->Owner(), {0.3f, 0.1f}, {0.7f, 0.2f});
    game->menuLose = lose;
    game->menuWin = win;
    // Comes after BuildHome because it hooks both collection screens into home.
    BuildCollections(canvas);
}

void MenusFixture::BuildKit() {
    SceneObject& root = scene.CreateObject("Kit");
    auto& kit = root.AddComponent<RecordedKit>();
    // The kit gets the address of the fixture's own config, already filled by the constructor with
    // the ad unit names and an interstitial interval of 0. The config is declared before the
    // scene, so it outlives the kit that points to it.
    kit.qzConfig = &config;
    scene.CreateObject("Data", &root).AddComponent<QZDataManager>();
    auto& mmp = scene.CreateObject("Mmp", &root).AddComponent<MmpManager>();
    mmp.tenjinManager = &scene.CreateObject("Tenjin", &mmp.Owner()).AddComponent<TenjinManager>();
    ads = &scene.CreateObject("Ads", &root).AddComponent<AdsManager>();
    scene.CreateObject("Analytics", &root).AddComponent<AnalyticsManager>();
    scene.CreateObject("ABTesting", &root).AddComponent<ABTestingManager>();
    scene.CreateObject("Requests", &root).AddComponent<RequestManager>();
    scene.CreateObject("Rate", &root).AddComponent<RateManager>();
    scene.CreateObject("Sound", &root).AddComponent<SoundManager>();
    auto& offline = scene.CreateObject("NoInternet", &root).AddComponent<NoInternetManager>();
    offline.canvas = &scene.CreateObject("OfflineScreen", &offline.Owner());
}

void MenusFixture::BuildHome(SceneObject& canvas) {
    home = &Element("MenuHome", canvas, {0, 0}, {1, 1}).AddComponent<MenuHome>();
    SceneObject& menu = home->Owner();
    home->bPlay = &MakeButton("Play", menu, {0.3f, 0.1f}, {0.7f, 0.2f});
    home->bSetting = &MakeButton("Settings", menu, {0.8f, 0.0f}, {1, 0.05f});
    home->controlsMenu = &Element("Controls", menu, {0, 0.5f}, {1, 1});
    home->bControls = &MakeButton("OpenControls", menu, {0.0f, 0.9f}, {0.2f, 1});
    home->bOpenBossesMenu = &MakeButton("OpenBosses", menu, {0.8f, 0.9f}, {1, 1});
    home->bOpenHeroesMenu = &MakeButton("OpenHeroes", menu, {0.4f, 0.9f}, {0.6f, 1});
    // The offer panel hangs on the canvas, not on the home menu, so switching the menu's object
    // off does not hide the panel by itself. Its box starts at y 0.3, above Play, which ends at
    // 0.2.
    BuildOfferPanel(Element("Bonus", canvas, {0, 0.3f}, {1, 0.5f}));
    game->menuHome = home;
}

void MenusFixture::BuildOfferPanel(SceneObject& root) {
    BMReward& panel = root.AddComponent<BMReward>();
    // Boxes nest: the panel covers y 0.3 to 0.5 of the canvas, so the lowest fifth of it puts this
    // button at y 0.30 to 0.34. Content starts at 0.3 of the panel and leaves the button free.
    panel.bNoThanks = &MakeButton("NoThanks", root, {0.3f, 0}, {0.7f, 0.2f});
    panel._content = &Element("Content", root, {0, 0.3f}, {1, 1}).GetTransform();
    // The offer template sits beside Content, not inside it, and is off, so a search of Content
    // for offers cannot find it. At half the parent's width, two offers fill one row.
    SceneObject& offer = Element("Offer", root, {0, 0}, {0.5f, 1});
    offer.SetActive(false);
    auto& image = offer.AddComponent<Image>();
    auto& button = offer.AddComponent<Button>();
    // Image, Button and BonusButton share one object, which is why the tests can read an offer's
    // colour from the Image on the owner of bActivate.
    button.SetTargetGraphic(&image);
    auto& offerScript = offer.AddComponent<BonusButton>();
    offerScript.bActivate = &button;
    offerScript.iIcon = &MakeImage("Icon", offer);
    offerScript.tName = &Element("Name", offer, {0, 0}, {1, 0.3f}).AddComponent<Text>();
    panel._pfBonusButton = &offerScript;
    home->bonusMenu = &panel;
}

void MenusFixture::BuildInRun(SceneObject& canvas) {
    inRun = &Element("MenuGame", canvas, {0, 0}, {1, 1}).AddComponent<MenuGame>();
    SceneObject& menu = inRun->Owner();
    inRun->bBack = &MakeButton("Back", menu, {0, 0.9f}, {0.2f, 1});
    SceneObject& bar = Element("PowerBar", menu, {0.1f, 0.3f}, {0.9f, 0.35f});
    inRun->powerBarGm = &bar;
    inRun->powerBar = &bar.AddComponent<PowerBar>();
    Image& fill = MakeImage("Fill", bar);
    fill.SetType(ImageType::Filled);
    inRun->powerBar->ifill = &fill;
    inRun->sideMenu = &Element("Side", menu, {0.9f, 0.3f}, {1, 0.7f}).AddComponent<SideMenu>();
    inRun->tGemsCount = &MakeLabel("Gems", menu);
    inRun->iGems = &MakeImage("GemIcon", menu).GetTransform();
    inRun->tapText = &MakeLabel("Tap", menu).GetTransform();
    // As laid out here the banner ends at y 0.9, where the Back button's box begins, so it does
    // not cover Back.
    SceneObject& banner = Element("Banner", menu, {0.1f, 0.8f}, {0.9f, 0.9f});
    inRun->bossKillNotification = &banner.GetTransform();
    // Two plain markers without a RectTransform; only their positions count, 700 units apart in y.
    inRun->onScreenpos = &scene.CreateObject("OnScreen", &menu).GetTransform();
    inRun->onScreenpos->SetPosition({0, -300, 0});
    inRun->offScreenPos = &scene.CreateObject("OffScreen", &menu).GetTransform();
    inRun->offScreenPos->SetPosition({0, 400, 0});
    // Added to the banner itself. MakeImage would create a child instead and turn off its raycast
    // target.
    inRun->notifHolder = &banner.AddComponent<Image>();
    inRun->notifIcon = &MakeImage("BossIcon", banner);
    inRun->tBossesLeft = &MakeLabel("BossesLeft", banner);
    inRun->initColor = {0.2f, 0.2f, 0.2f, 1};
    inRun->redColor = {1, 0, 0, 1};
    game->menuGame = inRun;
}

void MenusFixture::BuildCollections(SceneObject& canvas) {
    heroes = &Element("Heroes", canvas, {0, 0}, {1, 1}).AddComponent<HeroesMenu>();
    // This is the same box as the home menu's OpenBosses button, so when both are on screen a tap
    // there goes to whichever the pointer routing puts on top.
    heroes->bClose = &MakeButton("Close", heroes->Owner(), {0.8f, 0.9f}, {1, 1});
    // Starts closed, so a test sees it active only after something has opened it.
    heroes->Owner().SetActive(false);
    bosses = &Element("Bosses", canvas, {0, 0}, {1, 1}).AddComponent<BossesMenu>();
    bosses->bClose = &MakeButton("Close", bosses->Owner(), {0.8f, 0.9f}, {1, 1});
    bosses->tStat = &MakeLabel("Stat", bosses->Owner());
    bosses->Owner().SetActive(false);
    home->heroesMenu = heroes;
    home->bossesMenu = bosses;
}

}  // namespace evo::test
