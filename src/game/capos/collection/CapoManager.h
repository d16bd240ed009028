#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "game/capos/collection/CapoSave.h"

namespace game {

/// The player's capo collection and its records in the fight-system save. There is one collection, so all of it is
/// class-wide; the component, on a scene's "Scripts", only loads it when that scene is made.
class CapoManager : public engine::Component {
public:
    static inline CapoList& ownedCapoList = engine::state<CapoList>();
    static inline PlayerCapoSave& savedPlayerCapo = engine::state<PlayerCapoSave>();
    /// Capos ever added as new.
    static inline int& totalAmountOfOwnedCapos = engine::state(0);
    /// The saved squad's totals, which the game save carries.
    static inline double& capoFirePower = engine::state(0.0);
    static inline double& capoHP = engine::state(0.0);
    static inline bool& capoManagerInitialized = engine::state(false);
    static inline bool& ownedCapoListLoaded = engine::state(false);

    static const CapoList& GetAllCapoList();
    static bool CheckIfCapoAlreadyOwned(const Capo& capo);
    /// Spare cards; 0 of a capo that is not owned.
    static int getAmountOfCapo(const Capo& capo);
    static int getAmountOfCapos() { return static_cast<int>(ownedCapoList.size()); }
    /// The owned capos, those with the most spare cards first.
    static CapoList getCaposWithAmount();
    /// The owned capos by rarity and then by level, the highest first.
    static CapoList getCaposByRank();
    /// The player's capo is among them only while the collection is empty.
    static CapoList GetNotOwnedCapos();
    /// The owned capo that a fighter of that name was made from, or none.
    static CapoPtr getCapoPrefabForFighter(std::string_view capoName);
    /// The name of the capo that wears the card, or the word for "none".
    static std::string getEquippedCapo(const GearCard& gearCard);

    /// The way to give the player a capo: a new one joins the collection, an owned one gains a spare card.
    static CapoGrant grant(const CapoPtr& capo);
    /// Takes one spare card for each entry. It does not save: the change that the cards pay for does.
    static void takeSpareCards(const CapoList& cards);

    // Each of these writes the fight-system save.
    static void AddNewCapoToOwnedList(const CapoPtr& capo);
    static void AddCapoAmount(const Capo& capo);
    static void AddCapoToOwnedList(const CapoPtr& capo);
    /// Call it after changing an owned capo in place.
    static void updatedSavedCapoList();

    /// The player's own capo, under the current nickname.
    static const CapoPtr& getPlayerCapo();
    static Capo::CapoClass getPlayerClass();
    /// Above level 2, or too poor for the next level.
    static bool playerCapoGotLeveled();
    static void addPlayerCapoToList();
    static void setPlayerCapoClass(Capo::CapoClass selectedClass);
    static void setPlayerCapoName(const std::string& newName);
    static void setProfileSprites(int profileIndex);

    static void UpdateSavedCapoHPAndFirePower();
    /// The factor by which the passives of these capos raise their health or firepower.
    static double GetPassiveEffects(const CapoList& capos, bool isHealth);

    // For the fight-system save, which applies the player's record first. None of these writes.
    static std::vector<CapoSave> getSavedCapoList();
    static void SetPlayerCapoSave(PlayerCapoSave record);
    static void SetOwnedCapoList(std::vector<CapoSave> records);

    // For the developer tools.
    static void addAllCapos();
    static void MaxAllCaposToMax();
    static void SetHighCapoAmountForOwnedCapos();
    static void AddCapoToOwnedListForTesting(const CapoPtr& capo) { ownedCapoList.push_back(capo); }
    static void SetUpTestEnvironment(const CapoList& testCapos);

private:
    void onCreate() override;

    static void checkIfPlayerNickNameChanged();
    static void renamePlayerCapo(const std::string& newName);
    static void grantFirstPurchaseCapo();

    /// Records of capos that the catalogue lacks stay here, and are written again.
    static inline std::vector<CapoSave>& savedCapos = engine::state<std::vector<CapoSave>>();
};

} // namespace game
