#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scenefile/FieldValue.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace game {

/// A head that a figure on the stage can wear, by portrait index.
struct CharacterHead {
    static void describe(engine::Binding<CharacterHead>& bind);

    std::string _name;
    engine::Sprite _headSprites;
    /// 0 a woman, 1 a man.
    int _gender = 1;
    /// In the suits of its gender.
    int _favoriteOutfit = 0;
};

struct CharacterOutfit {
    static void describe(engine::Binding<CharacterOutfit>& bind);

    std::string _name;
    engine::Sprite _outfitSprites;
};

/// One participant of the running racketeering: a figure that walks in, stands and walks out again.
class Character : public engine::Component {
public:
    enum class GENDER { female, male };

    static void describe(engine::Binding<Character>& bind);

    void SetHead(int index);
    void SetOutfit(int index);
    void SetTextAndActivate(const std::string& text);
    void DeactivateText();
    void setCharacterIndex(int index) { _characterIndex = index; }
    bool isInPosition() const { return _iAmInPosition; }

    // The figure's clips call these.
    void IAmInPosition();
    void LeavePosition();
    void SelfDestruct();

private:
    class ExpeditionStage& stage() const;

    engine::Ref<engine::Image> _outfitSpriteLibrary;
    engine::Ref<engine::Image> _headSpriteLibrary;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _text;
    int head = 0;
    bool _iAmInPosition = false;
    int _characterIndex = 0;
};

/// The stage of the running racketeering: a place for each participant, the friends first and the player last. Its
/// own clip blends by how many stand in position.
class ExpeditionStage : public engine::Component {
public:
    static void describe(engine::Binding<ExpeditionStage>& bind);

    void ActivatePlayer(int playerIndex, int headIndex, const std::string& playerName);
    void PlayerIsReady(int index);
    void PlayerHasLeft(int index);
    void RemoveCharacter(int index);
    void DeactivateAllPlayers();
    void Test() { ActivatePlayer(0, 7, "Test"); }

    int placeCount() const { return static_cast<int>(PlayerPositions.size()); }
    const engine::Ref<Character>& playerAt(int index) const { return Players.at(static_cast<std::size_t>(index)); }
    float cameraBlend() const { return _cameraBlend; }

    // What the figures wear.
    std::vector<CharacterHead> Heads;
    std::vector<CharacterOutfit> LadySuits;
    std::vector<CharacterOutfit> GentsSuits;

private:
    void onCreate() override;
    void update() override;
    void countReady();

    engine::TemplateRef figureTemplate;
    std::vector<engine::Ref<engine::Object>> PlayerPositions;
    std::vector<engine::Ref<Character>> Players;
    std::vector<bool> IsPlayerReady;
    engine::Ref<engine::Animator> _animator;
    float _cameraBlend = 0;
};

} // namespace game
