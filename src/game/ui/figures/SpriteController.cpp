/*
 * Plays a figure's frames by swapping sprites in its image. The factory takes the base name from
 * the picture on show, and the constructor loads that picture's atlas and sorts it into one set
 * per direction. Animate then waits for its rate, picks a set when the direction changes, moves
 * ActSprite on and shows the frame, with its twin on an attached image. The static loaders need no
 * controller and look up folders in tables.
 */
#include "game/ui/figures/SpriteController.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteLibrary.h"
#include "engine/scenefile/Assets.h"

namespace game {

namespace {

/// In the order of the table's columns.
constexpr std::array<std::string_view, 3> workerCards = {"card_worker_floor", "card_worker_base",
                                                         "card_worker_elevator"};

// Column 0 holds the scene, so card 0 is read from column 1. A scene that is not in the table
// gives an empty folder, which loadSpriteByName reports as a missing atlas.
std::string workerCardFolder(std::size_t card, std::string_view sceneId) {
    for (const engine::CsvRow& row : engine::readTable("ui/WorkerCards.csv")) {
        if (row.text(0) == sceneId) return "people/cards/" + row.text(card + 1);
    }
    return {};
}

} // namespace

std::shared_ptr<SpriteController> SpriteController::getSpriteControllerIfTransformContainsSpriteSheetElement(
    engine::Object& figure, std::string_view customSet, bool ignoreLeftAndRight) {
    const auto picture = figure.find<engine::Image>();
    if (!picture) return nullptr;

    const auto baseName = spriteSheet::baseName(picture->sprite().name(), customSet);
    if (!baseName) return nullptr;
    return std::make_shared<SpriteController>(*picture, *baseName, customSet, ignoreLeftAndRight);
}

engine::Sprite SpriteController::loadSpriteByName(std::string_view spriteName, std::string_view sceneId,
                                                  std::string_view folder) {
    std::string address(folder);
    for (std::size_t card = 0; card < workerCards.size(); ++card) {
        // A card name overrides the caller's folder, even when the scene has no row and the
        // address becomes empty.
        if (engine::contains(spriteName, workerCards[card])) address = workerCardFolder(card, sceneId);
    }
    if (address.empty() || !engine::sprites().atlasExists(address)) {
        engine::log::error("No Atlas found for atlas path:" + address);
        return nullptr;
    }
    const Frames found = spriteSheet::matching(engine::sprites().atlas(address), spriteName);
    return found.empty() ? nullptr : found.front();
}

std::string SpriteController::getAssetPathForSuperManager(std::string_view shortName) {
    for (const engine::CsvRow& row : engine::readTable("ui/SuperManagerFolders.csv")) {
        if (row.text(0) == shortName) return row.text(1);
    }
    return {};
}

// The clock starts now, so the first step also waits for animationRate.
SpriteController::SpriteController(engine::Image& figure, std::string baseName, std::string_view customSet,
                                   bool ignoreLeftAndRight)
    : image(figure), spriteSheetBaseName(std::move(baseName)), lastTime(engine::clock().time()) {
    const std::string& address = figure.sprite().address();
    // The folder is what stands before the last slash: "people/a/Boss_Idle_0" gives "people/a".
    atlas = engine::sprites().atlas(address.substr(0, address.rfind('/')));

    loadSet(IdleSet, spriteSheet::idleSet);
    // When left out, both sets stay empty, and setFor then answers Left and Right with NoSet.
    if (!ignoreLeftAndRight) {
        loadSet(RightSet, spriteSheet::rightSet);
        loadSet(LeftSet, spriteSheet::leftSet);
    }
    if (!customSet.empty()) loadSet(CustomSet, customSet);
}

void SpriteController::loadSet(SetIndex index, std::string_view suffix) {
    FrameSet& set = sets[index];
    set.name = spriteSheetBaseName + std::string(suffix);
    set.frames = spriteSheet::framesOf(atlas, set.name);
}

void SpriteController::attachImage(engine::Image& second, std::string_view suffix) {
    attachedImage = second;
    for (FrameSet& set : sets) {
        // A set that was not loaded has an empty name, and the suffix alone would match overlays
        // of other sets. The atlas is read here, so this has to come before clearInstance.
        if (!set.frames.empty()) set.attachedFrames = spriteSheet::framesOf(atlas, set.name + std::string(suffix));
    }
}

// Afterwards select finds no frames, so Animate leaves the image as it is.
void SpriteController::clearInstance() {
    sets = {};
    atlas.clear();
}

void SpriteController::Animate(Direction direction, bool mirrorSprite) {
    const double now = engine::clock().time();
    if (now - lastTime <= animationRate) return;
    // Set to now rather than moved on by the rate, so a long frame costs one step and missed ones
    // are not caught up.
    lastTime = now;

    if (direction != oldDirection) turnTo(direction);
    // Asks for the current frame, but a running one-shot moves on here too. With ten frames, a
    // forward run from 0 therefore shows 3, 6 and 9.
    const engine::Sprite before = select(0);
    if (!before) return;

    // Turning and mirroring cancel each other out. The scale is replaced, not multiplied, so any
    // other scale on the image's object is lost.
    image->object().setScale({turned != mirrorSprite ? -1 : 1, 1});
    const engine::Sprite next = select(1);
    // An idle set with a single frame gives the same sprite before and after the step, so without
    // this check the last walking picture would stay.
    const bool comesToRest =
        direction == Direction::Idle && !engine::contains(image->sprite().address(), spriteSheet::idleSet);
    if (comesToRest || next != before) show(next);
}

void SpriteController::turnTo(Direction direction) {
    // A figure that is drawn by turning keeps facing that way when it stops.
    const std::optional<Direction> facing = direction == Direction::Idle ? oldDirection : direction;
    // Two empty optionals compare equal, so facing must hold a value first; otherwise a figure
    // that starts idle with both sides drawn would count as turned.
    turned = facing && facing == directionDrawnByTurning();

    oldDirection = direction;
    // Sets differ in length, so the old index may not exist in the new one.
    ActSprite = 0;
    currentSet = setFor(direction);
    if (RefSprites().empty()) {
        const std::string directionName = engine::enumName(direction);
        engine::log::error("getSprite has 0 refsprite for direction = " + directionName);
    }
}

// A sheet with right frames alone draws Left by turning them. With both sides or neither, nothing
// is turned.
std::optional<SpriteController::Direction> SpriteController::directionDrawnByTurning() const {
    const bool hasRight = !sets[RightSet].frames.empty();
    const bool hasLeft = !sets[LeftSet].frames.empty();
    if (hasRight == hasLeft) return std::nullopt;
    return hasRight ? Direction::Left : Direction::Right;
}

// If just one side has frames, it serves every direction but Idle. Custom gets its own set when
// both sides have frames or neither has.
SpriteController::SetIndex SpriteController::setFor(Direction direction) const {
    const bool hasRight = !sets[RightSet].frames.empty();
    const bool hasLeft = !sets[LeftSet].frames.empty();
    if (direction == Direction::Idle) return IdleSet;
    if (hasRight && (direction == Direction::Right || !hasLeft)) return RightSet;
    if (hasLeft && (direction == Direction::Left || !hasRight)) return LeftSet;
    return direction == Direction::Custom ? CustomSet : NoSet;
}

engine::Sprite SpriteController::select(int steps) {
    const int count = static_cast<int>(RefSprites().size());
    if (count == 0) return nullptr;

    ActSprite += steps;
    if (oneShotAnimationInProgress()) {
        // The clamp keeps a one-shot within the set, and reaching either end finishes it. Ordinary
        // steps wrap to 0 instead.
        ActSprite = std::clamp(ActSprite + oneShotDirection, 0, count - 1);
        if (ActSprite == 0 || ActSprite == count - 1) oneShotDirection = 0;
    } else if (ActSprite >= count) {
        ActSprite = 0;
    }
    return RefSprites().at(static_cast<std::size_t>(ActSprite));
}

void SpriteController::show(const engine::Sprite& frame) const {
    image->setSprite(frame);

    const Frames& twins = sets[currentSet].attachedFrames;
    const auto index = static_cast<std::size_t>(ActSprite);
    // The twins may be fewer than the frames; the second image then keeps its last picture.
    if (attachedImage && index < twins.size()) attachedImage->setSprite(twins[index]);
}

} // namespace game
