// Draws every lobby screen of the cards, rewards and options with a record that fills it, one picture each, at one
// screen size, for looking at by eye: lobby-shots OUT_DIR WIDTHxHEIGHT [NAME...].
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardDataUnit.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/InterfaceSystem.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Environment.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/Times.h"
#include "lobby/RegisterLobby.h"
#include "lobby/cards/LotteryWindowMgr.h"
#include "lobby/rewards/MailWindowMgr.h"
#include "lobby/rewards/MissionCellMgr.h"
#include "lobby/rewards/MissionWindowMgr.h"
#include "lobby/shop/ShopWindowMgr.h"
#include "lobby/windows/LevelUpWindowMgr.h"
#include "ui/RegisterUi.h"

using namespace vorthane;

namespace {

glm::ivec2 gSize;
Renderer* gRenderer = nullptr;

void frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine::instance().runFrame();
}

void shoot(const std::filesystem::path& file) {
    gRenderer->drawFrame();
    Image picture = gRenderer->readPixels();
    gRenderer->present();
    if (!picture.savePng(file))
        std::fprintf(stderr, "could not write %s\n", file.c_str());
}

Object& canvas() {
    Object& root = createObject("Canvas");
    root.setLayer(5);
    auto& canvas = root.addComponent<Canvas>();
    canvas.setReferenceResolution({1280, 800});
    Object& back = createObject("Backdrop", &root.transform());
    back.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    back.addComponent<ImageView>().setColor({0.16f, 0.19f, 0.24f, 1});
    instantiate("Templates/TopMenu", &root.transform());
    return root;
}

struct Shot {
    const char* name;
    std::function<void(Object&)> fill;
};

std::vector<Shot> shots() {
    return {
        {"mail",
         [](Object& root) {
             MailSaveData& mail = GlobalData::getMailData();
             mail.add(3, 1500, 26, MailSaveData::MAIL_LIMITDAYS);
             mail.add(2, 20, 9, Times::HOUR_MILLISECOND * 5);
             mail.add(17, 2, 8, Times::MINUTE_MILLISECOND * 12);
             mail.add(101, 1, 14, 2, 1, 11, 0);
             mail.add2(12, 3, "Thanks for playing!", 40'000);
             instantiate(MailWindowMgr::TEMPLATE, &root.transform());
         }},
        {"missions",
         [](Object& root) {
             MissionSaveData& missions = GlobalData::getMissionHandler();
             for (int id : {1, 8})
                 if (MissionDataUnit* m = missions.getMissionDataByID(id))
                     m->setRecordCount(m->getGoalCount());
             if (MissionDataUnit* m = missions.getMissionDataByID(2)) {
                 m->setRecordCount(m->getGoalCount());
                 m->setRecvState(true);
             }
             if (MissionDataUnit* m = missions.getMissionDataByID(10))
                 m->setRecordCount(m->getGoalCount() / 2);
             instantiate(MissionWindowMgr::TEMPLATE, &root.transform());
         }},
        {"missions-reward",
         [](Object& root) {
             if (MissionDataUnit* m = GlobalData::getMissionHandler().getMissionDataByID(1))
                 m->setRecordCount(m->getGoalCount());
             Object& window = instantiate(MissionWindowMgr::TEMPLATE, &root.transform());
             frames(5);
             window.getComponentInChildren<MissionCellMgr>()->onRecvButtonClick();
         }},
        {"lottery",
         [](Object& root) {
             GlobalData::addCardTicketCount(2);
             instantiate(LotteryWindowMgr::TEMPLATE, &root.transform());
         }},
        {"lottery-chest",
         [](Object& root) {
             GlobalData::addCardTicketCount(1);
             Object& window = instantiate(LotteryWindowMgr::TEMPLATE, &root.transform());
             frames(3);
             window.getComponent<LotteryWindowMgr>()->onNormalButtonClick();
             frames(60);
         }},
        {"mail-empty", [](Object& root) { instantiate(MailWindowMgr::TEMPLATE, &root.transform()); }},
        {"levelup",
         [](Object& root) {
             GlobalData::setLevelPoint(LevelPoint::getTotalPoint(14));
             instantiate(LevelUpWindowMgr::TEMPLATE, &root.transform());
         }},
        {"pvp-rooms", [](Object& root) { instantiate("Templates/Window/PvPListWindow", &root.transform()); }},
        {"attendance-cards",
         [](Object& root) {
             // Two attendance cards with their day's reward ready.
             for (const int id : {1, 5})
                 GlobalData::getCardData().add(CardDataUnit(id, 1, 0));
             instantiate("Templates/Window/RewardListWindow", &root.transform());
         }},
        {"shop",
         [](Object& root) {
             Object& shop = instantiate(ShopWindowMgr::TEMPLATE, &root.transform());
             shop.getComponent<ShopWindowMgr>()->init(ShopWindowMgr::SHOP_COIN, true);
         }},
        {"attendance",
         [](Object& root) {
             GlobalData::setAttendanceDays(4);
             instantiate("Templates/Window/DailyWindow", &root.transform());
         }},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::sscanf(argv[2], "%dx%d", &gSize.x, &gSize.y) != 2) {
        std::fprintf(stderr, "usage: lobby-shots OUT_DIR WIDTHxHEIGHT [NAME...]\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    std::vector<std::string> only(argv + 3, argv + argc);
    Resources::setRoot(VORTHANE_RESOURCES);
    environment().scriptedTime = std::chrono::microseconds(0);
    registerEngineComponents();
    registerUiComponents();
    registerLobbyComponents();
    GlobalData::Init();
    ChargeData::init();
    Engine::instance().setDrawing(false);
    Engine::instance().install(std::make_unique<InterfaceSystem>(false));
    WindowSettings settings;
    settings.size = gSize;
    settings.offscreen = true;
    auto render = std::make_unique<RenderSystem>(settings);
    gRenderer = &render->renderer();
    Engine::instance().install(std::move(render));
    const std::string suffix = std::to_string(gSize.x) + "x" + std::to_string(gSize.y);
    for (const Shot& shot : shots()) {
        if (!only.empty() && std::find(only.begin(), only.end(), shot.name) == only.end())
            continue;
        SceneManager::instance().clear();
        GlobalData::reset();
        GlobalData::getMailData().clear();
        Object& root = canvas();
        shot.fill(root);
        frames(30);
        shoot(out / (std::string(shot.name) + "-" + suffix + ".png"));
    }
    Engine::instance().shutdown();
    return 0;
}
