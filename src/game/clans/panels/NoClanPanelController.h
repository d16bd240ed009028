#pragma once

#include "engine/scenefile/FieldValue.h"
#include "game/clans/model/VezazFamily.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace engine {
class Dropdown;
class Image;
class InputField;
class ScrollView;
} // namespace engine

namespace game {

class ClanProfilePanelController;
class VezazClanPanelController;

/// The lobby of a player without a clan: the clans that the server recommends, page by page, a search by name, and
/// the ways to a clan's profile and to founding one.
class NoClanPanelController : public engine::Component {
public:
    static void describe(engine::Binding<NoClanPanelController>& bind);

    static std::string localizeVezazType(VezazFamily::VezazType vezazType);
    /// The clan types in their own words, in declaration order, so that a list's index is the type.
    static std::vector<std::string> localizedVezazTypes();

    void setRecommendationList(const std::vector<VezazFamily>& families);
    void displaySearchResults(const std::vector<VezazFamily>& families);
    void resetNoClanPanel();
    void onVezazButtonClicked(int vezazId);
    /// Past the end of the list, the next page.
    void OnDragScroll();
    void loadMoreMafias();
    void onSearchButtonClicked();
    void OnInfoButtonClicked() { infoPanel->setActive(true); }
    void OnRankingButtonClicked() { showTab(false); }
    void OnRecommendationButtonClicked() { showTab(true); }
    void OnCreateButtonClicked();

private:
    void onCreate() override;
    void update() override;

    void initSceneComponents();
    void setRelaodAndScrollViewActivationState(bool currentlyLoading);
    void showTab(bool recommendations);
    /// The list's vertical position, from 1 at the top to 0 at the end, below 0 when pulled beyond it.
    float listPosition();
    void destroyRows();
    ClanPanel asRequester() { return {object(), object()}; }

    engine::Ref<engine::Object> recommendationsPanel;
    engine::Ref<engine::Object> rankingPanel;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Object> recommendationPanelContent;
    engine::Ref<engine::Object> createClanPanel;
    engine::Ref<engine::Object> refreshIcon;
    engine::Ref<engine::Object> clanProfilePanel;
    engine::Ref<engine::InputField> searchForVezazNameInput;
    engine::Ref<engine::Object> infoPanel;
    engine::Ref<engine::Object> panelSearchInputNotLongEnough;
    engine::TemplateRef rowTemplate;
    engine::Ref<VezazClanPanelController> _vezazClanPanelController;

    float restingHeight = 0;
    int currentPage = 1;
    bool waitingForRequest = false;
    bool waitingForInstantiationToFinish = false;
    bool sceneComponentsInitialized = false;
};

/// The form that founds a clan, for 200 boss money.
class CreateClanPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<CreateClanPanelController>& bind);

    void openCreateClanPanel();
    void OnCreateVezazButtonClicked();
    void OnSelectLogoButtonClicked();
    void closeCreateVezazClanPanel();
    void openDuplicateKeyPanel() { duplicateNamePanel->setActive(true); }
    void SetLogoImage(int index);

private:
    void onCreate() override;
    void bindCreateButton();
    /// The clan type chosen in the list.
    void DropdownItemSelected(int value);

    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::InputField> announcementInputField;
    engine::Ref<engine::Image> LogoImage;
    engine::Ref<engine::Dropdown> vezazOptionDropDown;
    engine::Ref<engine::Object> SelectLogoPanel;
    engine::Ref<engine::Object> MissingInformationPanel;
    engine::Ref<engine::Object> toLongInputsPanel;
    engine::Ref<engine::Object> duplicateNamePanel;
    /// The server turned down what the form's own check let through.
    engine::Ref<engine::Object> refusedPanel;
    engine::Ref<VezazClanPanelController> _vezazClanPanelController;

    int logoIndex = 0;
    VezazFamily::VezazType _vezazType = VezazFamily::VezazType::PUBLIC;
};

/// The grid of logos shared by the creation form and the clan's settings. A tap takes effect at once.
class SelectLogoPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SelectLogoPanelController>& bind);

    void openSelectLogoPanel(int currentLogoIndex);
    void initPanel();
    void fillDisplayedProfilePicture(int index);

private:
    engine::Ref<engine::Image> pictureImage;
    engine::Ref<engine::Object> LogoContent;
    engine::TemplateRef logoItem;
    int indexSelectedAtStart = 0;
};

} // namespace game
