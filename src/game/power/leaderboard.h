#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace game {

class PlayerPower;

// One participant of the board.
struct PlayerData {
    std::string playerName;
    std::int32_t score = 0;
};

// The ranked list of the eleven rivals and the player ("You"). Rebuilt from scratch on every
// change: it is twelve entries.
class LeaderboardManager final : public engine::Component {
public:
    std::vector<PlayerData> players;  // empty unless the scene presets it; sorted in place
    engine::GameObject* leaderboardContent = nullptr;
    engine::GameObject* leaderboardEntryTemplate = nullptr;
    PlayerPower* playerScore = nullptr;

    void on_start() override;
    void PopulateLeaderboard();
    void UpdatePlayerScore(std::string_view playerName, float newScoreFloat);

    // The entry objects shown, in rank order.
    const std::vector<engine::GameObject*>& entries() const { return leaderboardEntries; }

private:
    std::vector<engine::GameObject*> leaderboardEntries;
};

// One row of the board, on the entry template.
class LeaderboardEntry final : public engine::Component {
public:
    engine::Label* rankText = nullptr;
    engine::Label* nameText = nullptr;
    engine::Label* scoreText = nullptr;
    engine::Image* imageComponent = nullptr;
    engine::Image* imageRank = nullptr;
    std::string rank1Sprite;
    std::string rank2Sprite;
    std::string rank3Sprite;
    std::string hexColor = "#FFE9D0";

    void SetEntry(std::int32_t rank, std::string_view playerName, std::int32_t score);
    // Groups the score, tints the player's own row and sets the badge of ranks 1 to 3.
    void on_start() override;
};

}  // namespace game
