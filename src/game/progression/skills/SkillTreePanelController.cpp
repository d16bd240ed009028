/*
 * Builds a card for each skill, shows the selected one below, and spends points on it. A tap only
 * changes `selected`; the cost button then decides between a message, the offer of missing points
 * and learnNextLevel(). Level changes come back through ValueChanged and redraw the cards, whereas
 * the point counters are read anew in update(). A reset may still be running behind the panel, so
 * learning and leaving both finish it first.
 */
#include "game/progression/skills/SkillTreePanelController.h"

#include "engine/graphics/PagesAhead.h"
#include "game/foundation/Foundation.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/progression/skills/MissingPointsPanel.h"
#include "game/progression/skills/ResetSkilltreePanel.h"
#include "game/progression/skills/SkillPayments.h"
#include "game/progression/skills/SkillTreeCards.h"
#include "game/progression/skills/SkillTutorial.h"
#include "game/ui/panels/MessageSceneController.h"
#include "game/ui/widgets/PriceButton.h"

namespace game {

namespace {

/// The tree's file names none of its cards' icons, which come from the table: unnamed, their pages would be read in
/// the frame that first builds the tree.
const engine::PicturesPickedOnOpening cardIcons("SkillTree", &SkillTreeCards::icons);

SkillCard::Face faceOf(const std::string& cardName) {
    return {SkillTreeManager::skills().at(cardName), SkillTreeCards::iconOf(cardName),
            SkillTreeCards::isLearnable(cardName)};
}

/// A closed business keeps the rate that it last had, so New York's income skills raise the stored rates themselves.
void updateSceneInfos(const SkilltreeInfo& raised) {
    // Expects the skill to have been raised already, as it takes the level below for the old
    // factor.
    if (raised.skillColor != SkillColors::Red) return;
    const bool concernsAll = raised.skillItem == SkillItemType::AllScenesInAllLocations__20__56_50;
    // For the first level this is the factor at level 0, which is 1, so the division leaves the
    // stored rate whole.
    const auto before = static_cast<double>(raised.getFactor(raised.level - 1));
    const auto now = static_cast<double>(raised.getFactor());

    std::map<std::string, double> rates;
    for (const SceneInfo& business : GameManager::getSceneInfos()) {
        // The old factor is divided out before the new one goes in: a rate of 600 under 1.2
        // becomes 750 under 1.5.
        if (concernsAll ? isBusinessId(business.SceneId) : business.SceneId == raised.sceneID)
            rates[business.SceneId] = business.IdleCash / before * now;
    }
    GameManager::updateIdleCashValuesForSceneIds(rates);
}

} // namespace

ENGINE_COMPONENT(SkillTreePanelController);

void SkillTreePanelController::describe(engine::Binding<SkillTreePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(lanes, counters, missingPoints, resetPanel, confirmUpgrade);
}

void SkillTreePanelController::start() {
    MilestoneReminderController::checkOut(MilestoneReminderController::skillTreeCheckedOut);
    // Has to come before the loop, which builds its cards from the registered skills.
    SkillTreeManager::registerCards(SkillTreeCards::unlearned());
    for (const auto& [cardName, skill] : SkillTreeManager::skills())
        addCard(cardName, skill.skillColor);

    for (const auto& counter : counters)
        onTap(this, counter->get<engine::Button>(), &SkillTreePanelController::OnSkillpointsButtonClicked);
    onTap(this, "Top/Reset", [this] { resetPanel->open(); });
    onTap(this, "Bottom/ButtonCost", &SkillTreePanelController::OnButtonCostButtonClicked);
    SkillTreeManager::ValueChanged.add(this, &SkillTreePanelController::updateSkillsInTree);
    // Registering fired ValueChanged before this panel was listening, so the first drawing is
    // asked for here.
    updateSkillsInTree();
}

void SkillTreePanelController::addCard(const std::string& cardName, SkillColors lane) {
    engine::Object& card =
        engine::instantiate("progression/skills/SkillNode", lanes.at(static_cast<std::size_t>(lane) - 1));
    // The object's name is the key by which the card's skill is looked up later, so it must stay
    // the card's name.
    card.setName(cardName);
    // The name is captured by value, as the handler outlives this call.
    card.get<engine::Button>().onClick.add(this, [this, cardName] { OnSkillButtonClicked(cardName); });
    cards.emplace_back(card.get<SkillCard>());
}

void SkillTreePanelController::OnSkillButtonClicked(const std::string& cardName) {
    selected = cardName;
    OnSelectedCardChanged();
}

void SkillTreePanelController::OnSkillpointsButtonClicked() {
    SceneChangeManager::LoadShopWithPanel("Skillpoints");
}

void SkillTreePanelController::update() {
    for (std::size_t index = 0; index < counters.size(); ++index) {
        // Read every frame, since a change of points fires no event. Counter and lane are matched
        // by index alone.
        const int points = SkillTreeManager::getSkillpoints(SkilltreeInfo::lanes.at(index));
        counters[index]->get<engine::Text>("Text").setText(std::to_string(points));
    }
    using enum SkillTutorial::Step;
    const SkillTutorial::Step step = SkillTutorial::step();
    child("Bottom/ButtonCost/TutArrow").setActive(step == PressLearn || step == PressLearnAgain);
}

void SkillTreePanelController::updateSkillsInTree() const {
    // All cards are drawn again, because one new level can also make the next card in the lane
    // learnable.
    for (const auto& card : cards)
        card->show(faceOf(card->name()));
    OnSelectedCardChanged();
}

void SkillTreePanelController::OnSelectedCardChanged() const {
    for (const auto& card : cards)
        card->child("Selected").setActive(card->name() == selected);

    // `selected` must name a card in the tree, or the lookup throws; this holds for its initial
    // value too.
    const SkillCard::Face face = faceOf(selected);
    const engine::Object& bottom = child("Bottom");
    bottom.get<SkillCard>("SelectedCard").show(face);
    bottom.get<engine::Text>("Information01").setText(face.skill.getDescription());
    bottom.get<engine::Text>("Information02").setText(face.skill.getNextLevelString());
    auto& learn = bottom.get<PriceButton>("ButtonCost");
    learn.setPrice(skillPointsOf(face.skill.skillColor), face.skill.getSkillPointsNeeded());
    learn.setOnSale(face.isLearnable && face.skill.level < SkilltreeInfo::maxLevel);
}

void SkillTreePanelController::OnButtonCostButtonClicked() const {
    // The rest of a reset lowers levels and returns points, so it has to be done before the face
    // and the shortfall are taken.
    resetPanel->finishReset();
    const SkillCard::Face face = faceOf(selected);
    // A price of 10 with 7 points held leaves 3 missing; zero or less means that the points
    // suffice.
    const int missing = face.skill.getSkillPointsNeeded() - SkillTreeManager::getSkillpoints(face.skill.skillColor);
    if (!face.isLearnable)
        MessageSceneController::startMessageScene(localize("skillLocked"));
    else if (face.skill.level == SkilltreeInfo::maxLevel)
        MessageSceneController::startMessageScene(localize("MaxLevelReached"));
    else if (missing > 0)
        missingPoints->offer(face.skill, missing);
    else
        learnNextLevel();
}

void SkillTreePanelController::learnNextLevel() const {
    // A reference into the live tree, so the lines below see the new level as soon as it is
    // raised.
    const SkilltreeInfo& skill = SkillTreeManager::skills().at(selected);
    // Must be paid before the level rises, as the price depends on it: the first level costs 10
    // points, but read afterwards it would be 1.
    SkillTreeManager::addSkillpoints(skill.skillColor, -skill.getSkillPointsNeeded());
    SkillTreeManager::incrementLevel(selected);
    updateSceneInfos(skill);
    SkillTutorial::end();
    // Comes after the points, the level and the rates have changed, so that one save covers them
    // all.
    SkillPayments::save();

    // The face is taken anew, so the confirmation shows the level just reached.
    confirmUpgrade->get<SkillCard>("Card").show(faceOf(selected));
    confirmUpgrade->get<engine::Text>("TextInformation").setText(skill.getDescription());
    confirmUpgrade->setActive(true);
    playSound("upgrade");
}

void SkillTreePanelController::OnExitButtonClicked() {
    // Completes the remaining steps of a reset while the panel is still open.
    resetPanel->finishReset();
    closePanel();
}

} // namespace game
