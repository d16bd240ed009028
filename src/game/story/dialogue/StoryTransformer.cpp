/*
 * Turns a city's story file into the dialogue steps of one episode. The text is cut into rows
 * below the header, the rows whose chapter and episode match are picked, and each becomes a
 * StoryDialogue with its names parsed into enum members. The two test methods put a whole file
 * through the same row splitting, so they also reach lines that no episode has asked for.
 */
#include "game/story/dialogue/StoryTransformer.h"

#include "engine/base/CsvTable.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/util/VexLogger.h"

#include <fmt/format.h>

namespace game {

namespace {

using engine::CsvRow;

constexpr std::size_t chapterPosition = 0;
constexpr std::size_t episodePosition = 1;
constexpr std::size_t textPosition = 2;
constexpr std::size_t characterSpeakingPosition = 3;
constexpr std::size_t scenePosition = 4;
constexpr std::size_t firstPlacePosition = 5;
constexpr std::size_t fieldCount = 17;

// The order of the columns: place n, from 0, has its character in field 5 + 2n and its pose in the
// next, so LeftBack (n = 3) uses 11 and 12. The sixth place ends at field 16, which gives
// fieldCount its 17.
constexpr std::array placesInFile{POSITION::LeftFront, POSITION::MiddleFront, POSITION::RightFront,
                                  POSITION::LeftBack,  POSITION::MiddleBack,  POSITION::RightBack};

std::string readFile(Location location) {
    return engine::readTableText(StoryTransformer::getPathForStory(location) + ".csv");
}

/// Not a `CsvTable`, because a quotation mark is part of the text here.
std::vector<CsvRow> linesBelowHeader(std::string_view file) {
    const std::vector<std::string_view> lines = engine::split(file, '\n');
    std::vector<CsvRow> rows;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::vector<std::string_view> fields = engine::split(lines[index], ';');
        // The row is named after its line in the file, counted from 1 with the header, so the
        // first step is "story:2". The fields are copied because the tests pass in a temporary
        // string that is gone once this call returns.
        rows.emplace_back(fmt::format("story:{}", index + 1), std::vector<std::string>(fields.begin(), fields.end()));
    }
    return rows;
}

template <class Enum>
Enum memberAt(const CsvRow& row, std::size_t position) {
    const std::optional<Enum> member = engine::parseEnum<Enum>(engine::trim(row.text(position)));
    if (!member) row.fail("unknown name " + row.text(position));
    return member.value();
}

std::vector<CharacterData> getCharacters(const CsvRow& row) {
    std::vector<CharacterData> characters;
    std::size_t position = firstPlacePosition;
    for (const POSITION place : placesInFile) {
        // The word must stand there exactly, without spaces: it is compared before the trimming
        // that memberAt does.
        if (row.text(position) != "null") {
            const bool isOnTheRight = place == POSITION::RightFront || place == POSITION::RightBack;
            characters.push_back(
                {place, memberAt<CHARACTERS>(row, position), memberAt<POSES>(row, position + 1), isOnTheRight});
        }
        // Moves on for an empty place too, or the places after it would read the wrong columns.
        position += 2;
    }
    return characters;
}

StoryDialogue readStep(const CsvRow& row, std::string_view nickName) {
    return {.textSpoken = engine::replaceAll(row.text(textPosition), "player", nickName),
            .characterSpeaking = memberAt<CHARACTERS>(row, characterSpeakingPosition),
            .characters = getCharacters(row),
            .background = memberAt<STORYSET>(row, scenePosition)};
}

} // namespace

std::vector<StoryDialogue> StoryTransformer::getStoryDialogue(int chapter, int episode, Location location,
                                                              std::string_view nickName) {
    return readEpisode(readFile(location), chapter, episode, nickName);
}

std::vector<StoryDialogue> StoryTransformer::readEpisode(std::string_view file, int chapter, int episode,
                                                         std::string_view nickName) {
    std::vector<StoryDialogue> steps;
    for (const CsvRow& row : linesBelowHeader(file)) {
        const std::pair place(row.integer(chapterPosition), row.integer(episodePosition));
        // The file counts chapters from 1 and the caller from 0, while episodes are compared as
        // they are: chapter 0, episode 2 takes the lines that begin "1;2". Only matching rows are
        // parsed in full, in file order, so an unknown name in another episode goes unnoticed
        // here.
        if (place == std::pair(chapter + 1, episode)) steps.push_back(readStep(row, nickName));
    }
    if (steps.empty())
        VexLogger::Error(fmt::format("Didnt found story dialogue for chapter {}, episode {}", chapter + 1, episode));
    return steps;
}

std::string StoryTransformer::getPathForStory(Location location) {
    static constexpr std::array files{"NewYorkStory", "ChicagoStory", "HollywoodStory", "LasVegasStory", "MiamiStory"};
    if (!isCity(location)) {
        VexLogger::Error("Didnt found story path for location = " + engine::enumName(location));
        location = Location::Location1;
    }
    // The enum's value less one is the index, so a city with value 2 gets "ChicagoStory". A
    // further city needs a name in the list, or at() throws.
    return std::string("StoryContent/") + files.at(static_cast<std::size_t>(location) - 1);
}

void StoryTransformer::testStoryContent(Location location) {
    const std::vector<CsvRow> rows = linesBelowHeader(readFile(location));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Counts fields without parsing them. The row logged is counted below the header, so row 1
        // is the line named "story:2".
        if (rows[index].size() != fieldCount)
            VexLogger::Error(fmt::format("found wrong csv line in row = {}", index + 1));
    }
}

void StoryTransformer::testFullStory(Location location, std::string_view testName) {
    const std::vector<CsvRow> rows = linesBelowHeader(readFile(location));
    // The steps are thrown away, as only the parsing matters. An unknown name throws, which ends
    // the test before the count is logged.
    for (const CsvRow& row : rows)
        readStep(row, testName);
    VexLogger::Info(fmt::format("testFullStory found {} dialogs", rows.size()));
}

} // namespace game
