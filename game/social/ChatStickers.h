#pragma once
// The two panels over the team chat: stickers in four categories, sent as chat lines, and the
// choice of one booster to ask the team for.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ItemSticker : public engine::Behaviour {
public:
    int sticker_id = 0;
    int _category = 0;

    void SendSticker();
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

class StickerController : public SceneSingleton<StickerController> {
public:
    static inline const engine::Handle<StickerController>& Instane = current_;
    static constexpr int Categories = 4;

    std::vector<engine::Handle<engine::GameObject>> contents;    // containers of categories 1 to 4
    std::vector<engine::Handle<engine::GameObject>> categories;  // their tabs
    std::vector<engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<engine::GameObject>> emojis;      // the three earned emojis of page 4

    void StickerCatagory(int ID);
    void CloseSticker();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Number(int category);
    void ShowPage(int category);
};

class ItemSelectBoost : public engine::Behaviour {
public:
    int idBoost = 0;
    engine::Handle<engine::GameObject> objCheck;

    void SelectBoost();
    void DisSelect();
    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};

class AskBoostController : public SceneSingleton<AskBoostController> {
public:
    static inline const engine::Handle<AskBoostController>& Instance = current_;
    static inline int id_boost_select = 0;  // 0: none chosen

    std::vector<engine::Handle<ItemSelectBoost>> lstItemBoost;

    void AskBoost();
    void Close();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
