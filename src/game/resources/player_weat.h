#pragma once

#include <cstdint>

#include "game/resources/resource_store.h"
#include "game/rules/keys.h"

namespace game {

inline constexpr ResourceRow kWeatStoreRow{"PlayerWeat", keys::kTotalWeat, 2000.0f};
inline constexpr ResourceRow kWoodStoreRow{"PlayerWood", keys::kTotalWood, 3500.0f};

// The player's wheat. Callers that change Totalweat call saveTotalMoney afterwards.
class PlayerWeat final : public ResourceStore {
public:
    float Totalweat = 0;
    engine::Label* weatText = nullptr;
    bool addWeat = false;             // set by a harvest tap, consumed in the next frame step
    std::int32_t weatPerAdding = 0;   // one harvest; the wheat building sets it from its level

    PlayerWeat() : ResourceStore(kWeatStoreRow) {}

    void saveTotalMoney() { save_total(); }
    void freeWheat() { add_bonus(); }

protected:
    Fields fields() override { return {Totalweat, weatText, addWeat, weatPerAdding}; }
};

// The player's wood; the label keeps the wheat store's field name.
class PlayerWood final : public ResourceStore {
public:
    float Totalwood = 0;
    engine::Label* weatText = nullptr;
    bool addwWood = false;
    std::int32_t WoodPerAdding = 0;

    PlayerWood() : ResourceStore(kWoodStoreRow) {}

    void saveTotalMoney() { save_total(); }
    void freeWood() { add_bonus(); }

protected:
    Fields fields() override { return {Totalwood, weatText, addwWood, WoodPerAdding}; }
};

}  // namespace game
