#pragma once

#include "engine/core/Component.h"
#include "game/social/mail/MailBoxPanelController.h"

namespace engine {
class Text;
}

namespace game {

class AnimateRewardsScript;

/// The names from the root down to the object, joined by "/".
std::string pathOf(const engine::Object& object);

/// Shows the mails of a user chosen in the scene, and deletes a mail when its row is claimed. Nothing is granted.
class MailServiceSamplePanel : public engine::Component {
public:
    static void describe(engine::Binding<MailServiceSamplePanel>& bind);

    void OnBtnGetMailClick();
    void ClaimMail(MailElement& me);

private:
    void start() override;

    std::string UserId;
    std::string GameCode = "cvd";
    std::string rowTemplate = "social/MailRow";
    engine::Ref<engine::Object> TextStarting;
    engine::Ref<engine::Object> MailContainer;
    engine::Ref<engine::Object> Grid;
    std::vector<engine::Ref<MailElement>> List;
};

/// Logs the images of the second loaded scene whose picture names an address that has no picture.
class SpriteChecker : public engine::Component {
public:
    static void describe(engine::Binding<SpriteChecker>& bind);

private:
    void start() override;

    int sceneLevel = 0;
};

/// Plays the flight of cash pieces to the cash counter.
class TestCashSpawn : public engine::Component {
public:
    static void describe(engine::Binding<TestCashSpawn>& bind);

    void Test();

private:
    engine::Ref<engine::Object> _positionTransform;
    engine::Ref<AnimateRewardsScript> _target;
    double _amount = 250;
};

/// Compares the table of chapter rewards with the chapters' tasks, and shows and reports what agrees.
class TestStoryQuest : public engine::Component {
public:
    static void describe(engine::Binding<TestStoryQuest>& bind);

    std::string compareQuests() const;
    static int getSafeQuestAmount(int i);
    static int getBulletQuestAmount(int i);

private:
    void start() override;

    std::vector<double> bulletsPerQuestList;
    std::vector<int> questAmountList;
    std::vector<int> bulletQuestAmountList;
    std::vector<int> safeQuestAmountList;
    engine::Ref<engine::Text> testText;
};

/// Logs the path of every label of the open scenes that understands markup, and keeps one instance across scenes.
class TextComponentDetector : public engine::Component {
public:
    static TextComponentDetector& GetInstance();

private:
    void start() override;
};

} // namespace game
