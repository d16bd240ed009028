/*
 * Puts a figure at each participant's place, dresses it and counts how many stand in position.
 * ActivatePlayer creates a figure, whose clips then report back through IAmInPosition,
 * LeavePosition and SelfDestruct; these pass its place index to the stage. The stage keeps a ready
 * mark for each place, and the count of marks is the target to which update moves the animator's
 * Blend. onCreate has to run first, since it sizes the lists that the places index.
 */
#include "game/clans/racketeering/ExpeditionStage.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

#include <algorithm>

namespace game {

namespace {

/// The clip layer that gives men their gait.
constexpr int gaitLayer = 2;
constexpr float blendSeconds = 1;

// An index outside the list falls back to the first entry: with five entries, 7 gives entry 0. The
// list must not be empty, or at(0) throws.
template <class List>
const auto& entry(const List& list, int index) {
    const bool known = index >= 0 && index < std::ssize(list);
    return list.at(known ? static_cast<std::size_t>(index) : 0);
}

} // namespace

void CharacterHead::describe(engine::Binding<CharacterHead>& bind) {
    ENGINE_BIND(_name, _headSprites, _gender, _favoriteOutfit);
}

void CharacterOutfit::describe(engine::Binding<CharacterOutfit>& bind) {
    ENGINE_BIND(_name, _outfitSprites);
}

ENGINE_COMPONENT(Character);

void Character::describe(engine::Binding<Character>& bind) {
    ENGINE_BIND(_outfitSpriteLibrary, _headSpriteLibrary, _animator, _text, IAmInPosition, LeavePosition, SelfDestruct);
}

ExpeditionStage& Character::stage() const {
    return *object().findInParents<ExpeditionStage>();
}

void Character::SetHead(int index) {
    const CharacterHead& chosen = entry(stage().Heads, index);
    // Set before SetOutfit, which reads it to choose the suits by gender.
    head = index;
    _headSpriteLibrary->setSprite(chosen._headSprites);
    SetOutfit(chosen._favoriteOutfit);
}

void Character::SetOutfit(int index) {
    const CharacterHead& chosen = entry(stage().Heads, head);
    const bool isMan = chosen._gender == static_cast<int>(GENDER::male);
    const CharacterOutfit& outfit = entry(isMan ? stage().GentsSuits : stage().LadySuits, index);
    _animator->setLayerWeight(gaitLayer, isMan ? 1 : 0);
    _outfitSpriteLibrary->setSprite(outfit._outfitSprites);
}

void Character::SetTextAndActivate(const std::string& text) {
    _text->setText(text);
    _text->object().setActive(true);
}

void Character::DeactivateText() {
    _text->object().setActive(false);
}

void Character::IAmInPosition() {
    _iAmInPosition = true;
    stage().PlayerIsReady(_characterIndex);
}

void Character::LeavePosition() {
    _iAmInPosition = false;
    stage().PlayerHasLeft(_characterIndex);
}

void Character::SelfDestruct() {
    stage().RemoveCharacter(_characterIndex);
}

ENGINE_COMPONENT(ExpeditionStage);

void ExpeditionStage::describe(engine::Binding<ExpeditionStage>& bind) {
    ENGINE_BIND(figureTemplate, PlayerPositions, Heads, LadySuits, GentsSuits, Test);
}

void ExpeditionStage::onCreate() {
    Players.assign(PlayerPositions.size(), nullptr);
    IsPlayerReady.assign(PlayerPositions.size(), false);
    _animator = find<engine::Animator>();
}

void ExpeditionStage::ActivatePlayer(int playerIndex, int headIndex, const std::string& playerName) {
    if (playerIndex < 0 || playerIndex >= placeCount()) return;
    const auto place = static_cast<std::size_t>(playerIndex);
    if (Players.at(place)) Players.at(place)->object().destroy();
    // The mark belongs to the place, not to the figure. Without this a newcomer would count as in
    // position while still walking in.
    IsPlayerReady.at(place) = false;
    countReady();

    auto& figure = figureTemplate.instantiate(PlayerPositions.at(place)).get<Character>();
    Players.at(place) = figure;
    figure.SetHead(headIndex);
    figure.SetTextAndActivate(playerName);
    // Must come before the trigger: the clips report this index, and the default 0 would mark the
    // first place instead.
    figure.setCharacterIndex(playerIndex);
    figure.find<engine::Animator>()->setTrigger("ActivateExpedition");
}

void ExpeditionStage::PlayerIsReady(int index) {
    IsPlayerReady.at(static_cast<std::size_t>(index)) = true;
    countReady();
}

void ExpeditionStage::PlayerHasLeft(int index) {
    IsPlayerReady.at(static_cast<std::size_t>(index)) = false;
    countReady();
}

void ExpeditionStage::RemoveCharacter(int index) {
    engine::Ref<Character>& figure = Players.at(static_cast<std::size_t>(index));
    if (figure) figure->object().destroy();
    figure = nullptr;
}

// Starts the walk out and no more; a figure leaves Players when its clip calls SelfDestruct.
void ExpeditionStage::DeactivateAllPlayers() {
    for (const engine::Ref<Character>& figure : Players) {
        if (figure) figure->find<engine::Animator>()->setTrigger("LeaveExpedition");
    }
}

// Counts afresh instead of adding one, so a place that reports twice still counts once: marks
// true, false, true give 2.
void ExpeditionStage::countReady() {
    _cameraBlend = static_cast<float>(std::ranges::count(IsPlayerReady, true));
}

void ExpeditionStage::update() {
    if (_animator && _animator->getFloat("Blend") != _cameraBlend)
        _animator->setFloat("Blend", _cameraBlend, blendSeconds);
}

} // namespace game
