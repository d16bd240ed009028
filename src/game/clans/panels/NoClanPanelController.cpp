/*
 * Shows clans to browse, search and open, and runs the form for founding one, with its logo
 * picker. The list grows page by page: loadMoreMafias asks for currentPage, setRecommendationList
 * appends the rows, and a pull past the end asks for the next page; search results replace the
 * rows instead. On the form the input is judged first, then the boss money is taken, then the
 * request goes out. The picker also serves the clan settings and hands a tapped logo to whichever
 * form it finds.
 */
#include "game/clans/panels/NoClanPanelController.h"

#include "engine/base/EnumNames.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/panels/JoinedClanPanels.h"
#include "game/clans/panels/VezazClanPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/shop/Payments.h"
#include "game/ui/widgets/PriceButton.h"
#include "wire/Names.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

namespace {

// Compared with a count of characters, not bytes, so a lone accented letter is still too short.
constexpr std::size_t shortestSearch = 2;
// Position 0 is the end of the list, so this lies just inside it and stops the same pull from
// asking for yet another page.
constexpr float justBelowTheEnd = 0.01f;
/// How far a short list is pulled up before the next page comes.
constexpr float shortListPull = 80;

} // namespace

ENGINE_COMPONENT(NoClanPanelController);

void NoClanPanelController::describe(engine::Binding<NoClanPanelController>& bind) {
    ENGINE_BIND(infoPanel, panelSearchInputNotLongEnough, rowTemplate);
    ENGINE_BIND(OnDragScroll, resetNoClanPanel, onSearchButtonClicked, OnInfoButtonClicked, OnRankingButtonClicked,
                OnRecommendationButtonClicked, OnCreateButtonClicked);
}

std::string NoClanPanelController::localizeVezazType(VezazFamily::VezazType vezazType) {
    switch (vezazType) {
    case VezazFamily::VezazType::PUBLIC: return localize("1256");
    case VezazFamily::VezazType::INVITE_ONLY: return localize("1200");
    case VezazFamily::VezazType::CLOSED: return localize("1838");
    }
    // Reached when the number behind the type matches no enumerator, which a cast from an int can
    // produce.
    throw std::out_of_range("vezazType");
}

// The dropdowns cast the chosen position back to VezazType, so the words have to keep the order of
// the enum's values.
std::vector<std::string> NoClanPanelController::localizedVezazTypes() {
    std::vector<std::string> words;
    for (const VezazFamily::VezazType type : engine::enumValues<VezazFamily::VezazType>())
        words.push_back(localizeVezazType(type));
    return words;
}

void NoClanPanelController::onCreate() {
    initSceneComponents();
    onTap(this, "InfoButton", &NoClanPanelController::OnInfoButtonClicked);
    onTap(this, "TabsPanel/RankingButton", &NoClanPanelController::OnRankingButtonClicked);
    onTap(this, "TabsPanel/RecommendButton", &NoClanPanelController::OnRecommendationButtonClicked);
    onTap(this, "TabsPanel/ReloadButton", &NoClanPanelController::resetNoClanPanel);
    onTap(this, "RecommendationPanel/CreateButton", &NoClanPanelController::OnCreateButtonClicked);
    onTap(this, "RecommendationPanel/RecommendationHeaderPanel/SearchButton",
          &NoClanPanelController::onSearchButtonClicked);
    // The position passed in is ignored, since listPosition() also has to deal with lists too
    // short to scroll.
    scrollRect->onValueChanged.add(this, [this](engine::Vec2) { OnDragScroll(); });
    loadMoreMafias();
    // Lets update() end the loading state of this first load, beside the request's callback, which
    // does the same once it has rows to show.
    waitingForRequest = true;
}

// Also called from resetNoClanPanel, so that a reset works even before onCreate; the flag keeps
// the lookups to one round. The founding form and the profile are siblings of this panel, so they
// are found through the parent.
void NoClanPanelController::initSceneComponents() {
    if (sceneComponentsInitialized) return;
    recommendationsPanel = child("RecommendationPanel");
    rankingPanel = child("RankingPanel");
    scrollRect = get<engine::ScrollView>("RecommendationPanel/RecommendationScrollView");
    recommendationPanelContent = child("RecommendationPanel/RecommendationScrollView/Viewport/Content");
    refreshIcon = child("RefreshIcon");
    createClanPanel = object().parent()->child("CreateClanPanel");
    clanProfilePanel = object().parent()->child("ClanProfilePanel");
    searchForVezazNameInput = get<engine::InputField>("RecommendationPanel/RecommendationHeaderPanel/InputField");
    _vezazClanPanelController = VezazClanPanelController::find();
    sceneComponentsInitialized = true;
}

void NoClanPanelController::update() {
    if (!waitingForRequest) return;
    const bool done = GetAllMafiasRequest::GetInstance().isRequestDone();
    refreshIcon->setActive(!done);
    if (done) {
        recommendationPanelContent->setActive(true);
        waitingForRequest = false;
    }
}

void NoClanPanelController::setRelaodAndScrollViewActivationState(bool currentlyLoading) {
    refreshIcon->setActive(currentlyLoading);
    recommendationPanelContent->setActive(!currentlyLoading);
}

void NoClanPanelController::loadMoreMafias() {
    setRelaodAndScrollViewActivationState(true);
    // Stays set until setRecommendationList has built the rows, which keeps OnDragScroll from
    // asking for a further page meanwhile.
    waitingForInstantiationToFinish = true;
    GetAllMafiasRequest::GetInstance().getAllMafiasOnPage(
        currentPage, asRequester(),
        [this](const std::vector<VezazFamily>& families) { setRecommendationList(families); });
}

// Appends without clearing, so pages add up; a caller that wants a fresh list destroys the rows
// first. An empty page adds nothing and still ends the loading state.
void NoClanPanelController::setRecommendationList(const std::vector<VezazFamily>& families) {
    for (const VezazFamily& family : families) {
        engine::Object& row = rowTemplate.instantiate(recommendationPanelContent);
        const int level = family.getLevel();
        row.get<engine::Image>("ClanProfile/ProfilePicture")
            .setSprite(_vezazClanPanelController->logo(family.logoIndex));
        row.get<engine::Text>("ClanProfile/MemberNameText").setText(family.vezazName);
        row.get<engine::Text>("ClanProfile/LevelText").setText(levelText(level));
        row.get<engine::Text>("VezazTypePanel/TypeText").setText(localizeVezazType(family.type));
        const bool isPublic = family.type == VezazFamily::VezazType::PUBLIC;
        row.child("VezazTypePanel/ClosedImage").setActive(!isPublic);
        row.child("VezazTypePanel/OpenImage").setActive(isPublic);
        row.get<engine::Text>("MemberAmountPanel/MemberCountText")
            .setText(fmt::format("{}/{}", family.vezazMembers.size(), VezazFamily::getMaximumAmountOfMemebers(level)));
        // The id is copied, because the row can be tapped long after the list of families is gone.
        onTap(this, row.get<engine::Button>(), [this, id = family.id] { onVezazButtonClicked(id); });
    }
    setRelaodAndScrollViewActivationState(false);
    waitingForInstantiationToFinish = false;
}

void NoClanPanelController::displaySearchResults(const std::vector<VezazFamily>& families) {
    destroyRows();
    setRecommendationList(families);
}

void NoClanPanelController::destroyRows() {
    for (const engine::Ref<engine::Object>& row : recommendationPanelContent->children()) {
        // An object of this name among the rows is not a clan, so it survives the clearing.
        if (row->name() != "RefreshIcon") row->destroy();
    }
}

// Gives long and short lists one common scale, on which a value below 0 means pulled beyond the
// end. For a short list resting at height 0, a pull to 90 gives -1 and one to 80 still gives 1,
// because the distance must exceed shortListPull.
float NoClanPanelController::listPosition() {
    const engine::Object& content = scrollRect->content();
    if (content.size().y > scrollRect->viewport().size().y) return scrollRect->verticalPosition();
    // A list shorter than its window has no travel; a pull past its end counts as scrolling beyond it.
    if (!scrollRect->isDragging()) restingHeight = content.localPosition().y;
    // During a drag the line above leaves restingHeight alone, so the distance is measured from
    // where the list lay before the pull.
    return content.localPosition().y - restingHeight > shortListPull ? -1.f : 1.f;
}

void NoClanPanelController::OnDragScroll() {
    // While a page is on its way, further pulls are dropped, not queued.
    if (listPosition() >= 0 || waitingForInstantiationToFinish) return;
    scrollRect->setVerticalPosition(justBelowTheEnd);
    // For a short list the distance starts at 0 again, so the next page needs another full pull.
    restingHeight = scrollRect->content().localPosition().y;
    ++currentPage;
    loadMoreMafias();
}

void NoClanPanelController::onSearchButtonClicked() {
    const std::string& query = searchForVezazNameInput->text();
    if (engine::utf8Length(query) < shortestSearch) {
        panelSearchInputNotLongEnough->setActive(true);
        return;
    }
    FindVezazByNameRequest::GetInstance().searchForVezazByNameRequest(
        query, asRequester(), [this](const std::vector<VezazFamily>& families) { displaySearchResults(families); });
    // The present rows are hidden while the search runs; displaySearchResults then destroys them
    // and shows the new ones.
    setRelaodAndScrollViewActivationState(true);
}

// The rows go and the page returns to 1 before loading, because the load appends: without that,
// the first page would land below the old rows.
void NoClanPanelController::resetNoClanPanel() {
    initSceneComponents();
    searchForVezazNameInput->setText("");
    destroyRows();
    currentPage = 1;
    loadMoreMafias();
}

void NoClanPanelController::showTab(bool recommendations) {
    recommendationsPanel->setActive(recommendations);
    rankingPanel->setActive(!recommendations);
}

void NoClanPanelController::onVezazButtonClicked(int vezazId) {
    auto& profile = clanProfilePanel->get<ClanProfilePanelController>();
    // Asked for before the panel appears, so its wait flag is already set when it is first shown.
    profile.showVezaz(vezazId);
    clanProfilePanel->setActive(true);
}

void NoClanPanelController::OnCreateButtonClicked() {
    createClanPanel->get<CreateClanPanelController>().openCreateClanPanel();
    createClanPanel->setActive(true);
}

ENGINE_COMPONENT(CreateClanPanelController);

void CreateClanPanelController::describe(engine::Binding<CreateClanPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(SelectLogoPanel, MissingInformationPanel, toLongInputsPanel, duplicateNamePanel, refusedPanel);
}

void CreateClanPanelController::onCreate() {
    openCreateClanPanel();
}

// Runs on creation and again on each opening, so its steps must bear repeating: click handlers are
// removed before they are added, and the input fields and the logo go back to their start.
void CreateClanPanelController::openCreateClanPanel() {
    _vezazClanPanelController = VezazClanPanelController::find();
    nameInputField = get<engine::InputField>("Content/InputField01");
    announcementInputField = get<engine::InputField>("Content/InputField02");
    LogoImage = get<engine::Image>("Content/ClanLogoPanel/LogoImage");
    vezazOptionDropDown = get<engine::Dropdown>("Content/VezazOptionDropDown");
    get<PriceButton>("Content/CreateButton").setPrice(VezazFamily::priceForCreatingVezaz, localize("ClanFoundFor"));
    bindCreateButton();
    engine::Button& logoButton = get<engine::Button>("Content/ClanLogoPanel");
    logoButton.onClick.removeAll();
    onTap(this, logoButton, &CreateClanPanelController::OnSelectLogoButtonClicked);

    // There are three clan types, so another count means that the list isn't set up yet. The check
    // also keeps the change handler from being added twice, and a type chosen earlier stays chosen
    // when the form opens again.
    if (vezazOptionDropDown->options().size() != 3) {
        vezazOptionDropDown->setOptions(NoClanPanelController::localizedVezazTypes());
        vezazOptionDropDown->onValueChanged.add(this, &CreateClanPanelController::DropdownItemSelected);
        vezazOptionDropDown->setValue(static_cast<int>(_vezazType));
    }
    nameInputField->setText("");
    announcementInputField->setText("");
    nameInputField->setPlaceholder("Enter your mafias name!");
    announcementInputField->setPlaceholder("We are the clan that will rule the world!");
    logoIndex = 0;
    SetLogoImage(0);
}

// Clears before it adds, so one tap runs the handler once however often this is called: on each
// opening, and through allowAnotherTry after a try.
void CreateClanPanelController::bindCreateButton() {
    engine::Button& create = get<engine::Button>("Content/CreateButton");
    create.onClick.removeAll();
    onTap(this, create, &CreateClanPanelController::OnCreateVezazButtonClicked);
}

void CreateClanPanelController::DropdownItemSelected(int value) {
    _vezazType = static_cast<VezazFamily::VezazType>(value);
}

void CreateClanPanelController::OnCreateVezazButtonClicked() {
    using wire::names::Verdict;
    const std::string& name = nameInputField->text();
    const std::string announcement = wire::names::withPlainLineBreaks(announcementInputField->text());
    // By the server's own rule, so that what it would turn down never leaves the form: blanks alone are no name.
    const Verdict nameVerdict = wire::names::judge(name, wire::names::familyNameAtFounding);
    const Verdict announcementVerdict = wire::names::judge(announcement, wire::names::familyTextAtFounding);
    // Unfit input is reported before overlong input, the reverse of the clan settings. Either way
    // the form stays open with its text.
    if (nameVerdict == Verdict::Unfit || announcementVerdict == Verdict::Unfit) {
        MissingInformationPanel->setActive(true);
        return;
    }
    if (nameVerdict == Verdict::TooLong || announcementVerdict == Verdict::TooLong) {
        toLongInputsPanel->setActive(true);
        return;
    }
    // One founding at a time: one that the start sent again may still be out.
    if (!CreateVezazRequest::GetInstance().isRequestDone()) return;
    // Checked after the input and the pending request, so that the money is touched only by a
    // founding that is ready to go out.
    if (!GameManager::hasEnoughBossMoneyToRemove(VezazFamily::priceForCreatingVezaz)) {
        showNotEnoughBossMoney();
        return;
    }
    // The price is taken and the button loses its handler before the request is sent, so a second
    // tap can't pay again. allowAnotherTry binds the handler back.
    GameManager::removeBossMoney(VezazFamily::priceForCreatingVezaz, BossMoneyPurchase::VezazFamily);
    get<engine::Button>("Content/CreateButton").onClick.removeAll();
    VezazController::createNewVezaz(name, logoIndex, announcement, _vezazType, {object(), object().parent()},
                                    {.closeCreateVezazClanPanel = [this] { closeCreateVezazClanPanel(); },
                                     .openDuplicateKeyPanel = [this] { openDuplicateKeyPanel(); },
                                     .openRefusedPanel = [this] { refusedPanel->setActive(true); },
                                     .allowAnotherTry = [this] { bindCreateButton(); }});
}

void CreateClanPanelController::closeCreateVezazClanPanel() {
    object().setActive(false);
    _vezazClanPanelController->onJoiningVezaz();
}

// The picker calls this from outside, so openCreateClanPanel must have run before: it sets both
// LogoImage and the hub that supplies the sprite.
void CreateClanPanelController::SetLogoImage(int index) {
    logoIndex = index;
    LogoImage->setSprite(_vezazClanPanelController->logo(index));
}

void CreateClanPanelController::OnSelectLogoButtonClicked() {
    SelectLogoPanel->get<SelectLogoPanelController>().openSelectLogoPanel(0);
    SelectLogoPanel->setActive(true);
}

ENGINE_COMPONENT(SelectLogoPanelController);

void SelectLogoPanelController::describe(engine::Binding<SelectLogoPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(logoItem);
}

// initPanel has to come before the display step, which uses the picture and the list that it looks
// up.
void SelectLogoPanelController::openSelectLogoPanel(int currentLogoIndex) {
    indexSelectedAtStart = currentLogoIndex;
    initPanel();
    fillDisplayedProfilePicture(indexSelectedAtStart);
}

void SelectLogoPanelController::initPanel() {
    pictureImage = get<engine::Image>("Content/SelectedProfilePanel/ProfilePicture");
    LogoContent = child("Content/Scroll View/Viewport/Content");
    const VezazClanPanelController& hub = *VezazClanPanelController::find();
    // Items are kept between openings and topped up to the number of logos: with 5 present and 12
    // logos, 7 are added.
    while (LogoContent->childCount() < hub.logoCount())
        logoItem.instantiate(LogoContent);
    int index = 0;
    for (const engine::Ref<engine::Object>& item : LogoContent->children()) {
        item->get<engine::Image>("Logo").setSprite(hub.logo(index));
        auto& button = item->get<engine::Button>();
        // The items are reused, so the handler from the last opening has to go first.
        button.onClick.removeAll();
        // index is captured by value, so a button keeps its own number while the counter runs on.
        onTap(this, button, [this, index] { fillDisplayedProfilePicture(index); });
        ++index;
    }
}

// Shows the logo as selected and passes it on at once, without a confirming step; opening the
// picker does so too, with the index it was given.
void SelectLogoPanelController::fillDisplayedProfilePicture(int index) {
    pictureImage->setSprite(VezazClanPanelController::find()->logo(index));
    int place = 0;
    for (const engine::Ref<engine::Object>& item : LogoContent->children()) {
        // An item's place in the list is its logo's index, so at most one is marked.
        item->child("SelectedIcon").setActive(place == index);
        item->child("SelectedGlow").setActive(place == index);
        ++place;
    }
    // The picker isn't told which form opened it, so it looks for both and sets the logo on each
    // one it finds.
    if (const auto form = engine::findComponent<CreateClanPanelController>("CreateClanPanel"))
        form->SetLogoImage(index);
    if (const auto settings = engine::findComponent<ClanSettingsPlanelController>("ClanSettingsPanel"))
        settings->SetLogoImage(index);
}

} // namespace game
