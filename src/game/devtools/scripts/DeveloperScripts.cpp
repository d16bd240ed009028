/*
 * Helpers for developers that look into loaded scenes and data: a mail list, a search for broken
 * pictures, a reward animation, a comparison of the quest table and a search for markup labels.
 * Most do their work once in `start` and write to the log, a label or the simulator report. The
 * two scene searches walk the object trees with `collectBelow` and name what they find with
 * `pathOf`. The mail panel differs in that it lives on callbacks: the service must be started
 * before the list is asked for, and rows are filled when the answer arrives.
 */
#include "game/devtools/scripts/DeveloperScripts.h"

#include "engine/base/CsvTable.h"
#include "engine/scenefile/Assets.h"
#include "game/devtools/simulators/SimulatorReport.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/FormBase.h"
#include "game/story/StoryQuest.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

#include <fmt/format.h>

namespace game {

namespace {

// Row 0 of the rewards table belongs to key 3 of the chapter dictionary, row 1 to key 4 and so on.
constexpr int firstChapterOfTable = 3;

std::string truth(bool value) {
    return value ? "True" : "False";
}

// Counts the chapter's tasks that pass the given test. A chapter missing from the dictionary makes
// `at` throw.
int countQuests(int chapter, const std::function<bool(const QuestTask&)>& counts) {
    const auto& quests = StoryQuest::chapterDictionary.at(chapter);
    return static_cast<int>(std::ranges::count_if(quests, counts));
}

// Visits the object itself before its children, depth first, so the log follows the order of the
// tree.
void collectBelow(const engine::Ref<engine::Object>& object, const std::function<void(engine::Object&)>& visit) {
    visit(*object);
    for (const engine::Ref<engine::Object>& child : object->children())
        collectBelow(child, visit);
}

} // namespace

// Climbs by recursion until an object has no parent. A label "C" under "B" under the root "A"
// gives "A/B/C".
std::string pathOf(const engine::Object& object) {
    const auto parent = object.parent();
    return parent ? pathOf(*parent) + "/" + object.name() : object.name();
}

ENGINE_COMPONENT(MailServiceSamplePanel);
ENGINE_COMPONENT(SpriteChecker);
ENGINE_COMPONENT(TestCashSpawn);
ENGINE_COMPONENT(TestStoryQuest);
ENGINE_COMPONENT(TextComponentDetector);

void MailServiceSamplePanel::describe(engine::Binding<MailServiceSamplePanel>& bind) {
    ENGINE_BIND(UserId, GameCode, rowTemplate, TextStarting, MailContainer, Grid, OnBtnGetMailClick);
}

void MailServiceSamplePanel::start() {
    TextStarting->setActive(true);
    MailContainer->setActive(false);
    // The waiting text gives way to the mail container only in the callback, so the list can't be
    // used before the service has answered.
    MailService::Instance().Init(UserId, GameCode, [this](bool /*started*/) {
        TextStarting->setActive(false);
        MailContainer->setActive(true);
    });
}

void MailServiceSamplePanel::OnBtnGetMailClick() {
    // The answer may come after the panel is gone. The callback therefore holds a `Ref` and tests
    // it before it touches any row.
    const engine::Ref<MailServiceSamplePanel> self = this;
    MailService::Instance().GetMailList([self](const std::vector<MailInfo>& mails) {
        if (!self) return;
        for (std::size_t index = 0; index < mails.size(); ++index) {
            // Rows are kept and used again, and a new one is made only when the list runs out.
            // With 3 rows and 5 mails, indices 3 and 4 are created.
            if (index == self->List.size())
                self->List.push_back(engine::instantiate(self->rowTemplate, self->Grid).get<MailElement>());
            MailElement& row = *self->List[index];
            row.Init(mails[index], [raw = self.get()](MailElement& claimed) { raw->ClaimMail(claimed); });
            row.get<engine::Text>("ItemText").setText(mails[index].Title);
            // A row used again may have been hidden by a claim or by a shorter list.
            row.object().setActive(true);
        }
        // Hides the rows left over: with 5 rows and 2 mails it hides indices 4, 3 and 2. Counting
        // from one above the index keeps the unsigned number from passing below 0.
        for (std::size_t index = self->List.size(); index > mails.size(); --index)
            self->List[index - 1]->object().setActive(false);
    });
}

void MailServiceSamplePanel::ClaimMail(MailElement& me) {
    // The row is hidden only when the service answers, and it may be gone by then. It stays in
    // `List`, so the next list can fill it again.
    const engine::Ref<MailElement> row = &me;
    MailService::Instance().RemoveMail(me.mail().ServerMailId, [row](ClaimOutcome) {
        if (row) row->object().setActive(false);
    });
}

void SpriteChecker::describe(engine::Binding<SpriteChecker>& bind) {
    ENGINE_BIND(sceneLevel);
}

void SpriteChecker::start() {
    // The scene to check is index 1, so two scenes have to be loaded.
    if (engine::scenes().count() < 2) {
        VexLogger::Error("SpriteChecker needs a second scene to check");
        return;
    }
    for (const engine::Ref<engine::Object>& root : engine::scenes().at(1).roots()) {
        collectBelow(root, [](engine::Object& object) {
            const auto image = object.find<engine::Image>();
            // An image with no sprite set is left blank on purpose and passes. Only a sprite that
            // is set but has no texture is reported.
            const bool isBroken = image && image->sprite() && !image->sprite().texture();
            if (!isBroken) return;
            VexLogger::Error(object.name());
            VexLogger::Error(pathOf(object));
            VexLogger::Error("-------------");
        });
    }
}

void TestCashSpawn::describe(engine::Binding<TestCashSpawn>& bind) {
    ENGINE_BIND(_positionTransform, _target, _amount, Test);
}

void TestCashSpawn::Test() {
    // Without a target in the scene any reward script that can be found will do, and with none at
    // all nothing plays.
    const engine::Ref<AnimateRewardsScript> target = _target ? _target : engine::findAny<AnimateRewardsScript>();
    if (!target) return;
    // The amount loses its fraction here, and the pieces start from this object if no position is
    // set.
    target->AnimateReward(static_cast<int>(_amount), _positionTransform ? *_positionTransform : object());
}

void TestStoryQuest::describe(engine::Binding<TestStoryQuest>& bind) {
    ENGINE_BIND(testText);
}

void TestStoryQuest::start() {
    // The lists are filled in step, one entry for each row, so one index means the same chapter in
    // all of them.
    for (const engine::CsvRow& row : engine::readTable("story/RewardsExport.csv")) {
        bulletsPerQuestList.push_back(row.number(0));
        questAmountList.push_back(row.integer(2));
        bulletQuestAmountList.push_back(row.integer(3));
        safeQuestAmountList.push_back(row.integer(4));
    }
    const std::string report = compareQuests();
    if (testText) testText->setText(report);
    SimulatorReport::publish({report});
}

std::string TestStoryQuest::compareQuests() const {
    std::string lines;
    for (std::size_t index = 0; index < questAmountList.size(); ++index) {
        // Index 0 reads chapter key 3 and is printed as "Chapter:4", since the keys count from 0
        // and the report from 1.
        const int chapter = static_cast<int>(index) + firstChapterOfTable;
        const int quests = static_cast<int>(StoryQuest::chapterDictionary.at(chapter).size());
        lines += fmt::format("Chapter:{}\nQuest Amount :{}\nSafe Quest Amount :{}\nBullet Quest Amount :{}\n",
                             chapter + 1, truth(questAmountList[index] == quests),
                             truth(safeQuestAmountList[index] == getSafeQuestAmount(chapter)),
                             truth(bulletQuestAmountList[index] == getBulletQuestAmount(chapter)));
    }
    return lines;
}

int TestStoryQuest::getSafeQuestAmount(int i) {
    using Kind = QuestTask::QuestRewardType;
    // The table has one number for safes, so both kinds are counted together.
    return countQuests(i, [](const QuestTask& quest) {
        return quest.rewardType == Kind::GoldenSafe || quest.rewardType == Kind::MysteriousSafe;
    });
}

int TestStoryQuest::getBulletQuestAmount(int i) {
    return countQuests(i,
                       [](const QuestTask& quest) { return quest.rewardType == QuestTask::QuestRewardType::Bullets; });
}

TextComponentDetector& TextComponentDetector::GetInstance() {
    // The component is added only if the kept object lacks it, so repeated calls give the same
    // instance.
    return keptObject("TextComponentDetector").getOrAdd<TextComponentDetector>();
}

void TextComponentDetector::start() {
    for (int index = 0; index < engine::scenes().count(); ++index) {
        for (const engine::Ref<engine::Object>& root : engine::scenes().at(index).roots()) {
            collectBelow(root, [](engine::Object& object) {
                const auto text = object.find<engine::Text>();
                // Only active labels are logged, though the walk goes on below inactive objects as
                // well.
                if (text && object.isActive() && text->style().markup)
                    VexLogger::Info("Rich text label: " + pathOf(object));
            });
        }
    }
    GetInstance();
}

} // namespace game
