/*
 * Builds a task's texts from one table that gives each type the keys of its description, the key
 * of its hint and the subject to be named. Description and hint both look their type up there,
 * then fill in the floor, business or city from the task's own fields. The progress functions need
 * no wording and work from the value and the goal alone.
 */
#include "game/story/panel/QuestTexts.h"

#include "engine/base/Numbers.h"
#include "game/foundation/text/CommonTexts.h"
#include "game/foundation/text/ScriptTexts.h"

#include <map>
#include <stdexcept>

namespace game {

namespace {

using enum TaskType;

/// What follows the words of a description.
enum class Subject { None, Floor, Business, City };

struct Wording {
    // The views point at the literals of the table below. Text put together at run time would
    // leave them dangling.
    std::vector<std::string_view> descriptionKeys;
    // Empty means that the type has no hint.
    std::string_view hintKey;
    Subject subject = Subject::None;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The two types with empty braces are listed on purpose: they yield empty texts,
// where a type without a row throws.
const Wording& wordingOf(TaskType type) {
    static const std::map<TaskType, Wording> wordings = {
        {EARN_CASH, {{"687", "total_cash"}, "1446"}},
        {LEVEL_FLOOR, {{"1345"}, "1447", Subject::Floor}},
        {SET_LEVELS, {{"1634"}, "1448"}},
        {HIRE_MANAGERS, {{"1146", "Manager"}, "1449"}},
        {UNLOCK_FLOOR, {{"686", "floor"}, "1450", Subject::Floor}},
        {LEVEL_ELEVATOR, {{"688", "Elevator"}, "1451"}},
        {LEVEL_BASE, {{"688", "base"}, "1452"}},
        {REMOVE_BLOCKADE, {{"998"}, "1453"}},
        {UNLOCK_NEW_LOCATION, {{"686"}, "1454", Subject::Business}},
        {UPGRADE_LOCATION, {{"688", "1348"}, "1455", Subject::Business}},
        {UNLOCK_NEW_CITY, {{"686"}, "1456", Subject::City}},
        {AUTOMATE_FLOOR, {{"1352"}, "1969"}},
        {AUTOMATE_ELEVATOR, {{"1350"}, "1967"}},
        {AUTOMATE_BASE, {{"1351"}, "1968"}},
        {EARN_BULLETS, {{"1636"}, "1965"}},
        {WIN_FIGHTS, {{"1635"}, "1635"}},
        {WIN_FUN_FIGHTS, {{"1934"}, "1934"}},
        {REACH_BULLET_FIGHT_STAGE, {{"1950"}, "1950"}},
        {UNLOCK_CAPO, {{"1963"}, "1964"}},
        {SPECIAL_ACTIVATE_MANAGER_BOOST, {{"690"}, "1457"}},
        {SPECIAL_WATCH_DON_BOOST, {{"695"}, "1465"}},
        {SPECIAL_BOOST_PRODUCTION, {{"696"}, "1458"}},
        {SPECIAL_USE_POWERUP, {{"use", "boosts"}, "1459"}},
        {SPECIAL_FIND_EXECUTIVE_MANAGER, {}},
        {SPECIAL_SAVE_MONEY_WITH_MANAGER, {}},
        {SPECIAL_BUY_FOR_BOSS_MONEY, {{"692", "693"}, "1460"}},
        {SPECIAL_OPEN_CHESTS, {{"691", "chests_title"}, "1461"}},
        {SPECIAL_OPEN_CARDPACK, {{"691", "999"}, "1462"}},
        {SPECIAL_DOUBLE_OFFLINE_TIME, {{"694"}, "1463"}},
        {SPECIAL_CRAFT_POSTERCARD, {{"671", "1349"}, "1460"}},
        {SPECIAL_PLAY_REVOLVER, {{"QuestPlayRevolver"}, "QuestPlayRevolverHint"}},
    };
    const auto wording = wordings.find(type);
    if (wording == wordings.end()) throw std::out_of_range("taskType");
    return wording->second;
}

std::string nameOf(Subject subject, const QuestTask& task) {
    switch (subject) {
    // Floors are numbered downwards in the task: an indicator of -4 is shown as 4.
    case Subject::Floor: return std::to_string(-task.specialIndicator);
    case Subject::Business: return businessName(task.scene);
    case Subject::City: return cityName(locationOf(task.scene));
    case Subject::None: break;
    }
    return {};
}

} // namespace

// The words keep the order of the keys, and the subject comes last. UNLOCK_FLOOR with an indicator
// of -4 joins the texts of "686" and "floor" with "4".
std::string localizeQuestDescription(const QuestTask& task) {
    const Wording& wording = wordingOf(task.taskType);
    std::vector<std::string> words;
    for (const std::string_view key : wording.descriptionKeys)
        words.push_back(localize(key));
    if (wording.subject != Subject::None) words.push_back(nameOf(wording.subject, task));
    return engine::join(words, " ");
}

std::string getQuestHint(const QuestTask& task) {
    const Wording& wording = wordingOf(task.taskType);
    if (wording.hintKey.empty()) return {};

    const std::string goal = shortAmountInSentence(task.amountNeeded);
    // The floor's text receives the floor number first and the goal second, so its translations
    // must count on that order. A city is appended after the sentence instead, and a task about a
    // business falls through to the last line, which passes only the goal.
    if (wording.subject == Subject::Floor) return localize(wording.hintKey, nameOf(Subject::Floor, task), goal);
    if (wording.subject == Subject::City) return localize(wording.hintKey) + " " + nameOf(Subject::City, task);
    return localize(wording.hintKey, goal);
}

std::string progressText(IdleNumber value, const QuestTask& task) {
    return value.ToString() + "/" + task.amountNeeded.ToString();
}

float progressShare(double value, const QuestTask& task) {
    // The comparison also guards the division: a goal of 0 is met by a value of 0 and gives 1.
    // Otherwise 37 of 40 gives 0.925, and 50 of 40 stays at 1.
    return value >= task.amountNeeded ? 1 : static_cast<float>(value / task.amountNeeded);
}

} // namespace game
