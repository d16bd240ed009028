#pragma once

#include "engine/core/Scenes.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/capos/collection/CapoManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/story/StoryQuestManager.h"
#include "support/GameTest.h"

namespace game {

using Rarity = Capo::CapoRarityType;
using CapoClass = Capo::CapoClass;

/// A player called Vito, who has only his own capo, in a scene with nothing else in it.
class CapoTest : public support::GameTest {
protected:
    CapoTest() {
        open("CapoTable");
        CapoManager::setPlayerCapoName("Vito");
        CapoManager::addPlayerCapoToList();
        GameManager::setBossMoney(0);
    }

    static CapoPtr capo(std::string_view name) { return CapoCatalogue::find(name); }

    static CapoPtr own(std::string_view name, int spareCards = 0) {
        const CapoPtr owned = CapoManager::grant(capo(name)).capo;
        owned->amount = spareCards;
        CapoManager::updatedSavedCapoList();
        return owned;
    }

    /// From here on safes draw by chance.
    static void fillSquad() {
        for (const char* name : {"Bowler Bob", "Stout Lenny", "Nico Pistachio", "Joe Shaft"}) {
            own(name);
        }
    }

    /// Capos and spare cards together.
    static int cardsHeld() {
        int cards = 0;
        for (const CapoPtr& owned : CapoManager::ownedCapoList) {
            cards += 1 + owned->amount;
        }
        return cards;
    }

    void reopen() {
        restart();
        open("CapoTable");
    }

    void show(std::string_view address) {
        engine::instantiate(address, engine::getObject("GUIOverlayCanvas"));
        play("wait 0.4");
    }

    void openInventory() {
        open("CapoInventory", engine::LoadMode::Added);
        play("wait 0.4");
    }

    /// Each is a path, with time for its window to open or close.
    void tap(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            play("tap \"" + std::string(path) + "\"\nwait 0.4");
        }
    }

    void collect() { play("until CollectButton\nwait 0.4\ntap CollectButton\nuntil-gone CollectButton\nwait 0.3"); }
};

} // namespace game
