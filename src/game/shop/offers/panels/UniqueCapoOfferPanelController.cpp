/*
 * Sells one fixed capo and offers a second panel with his stats and skills. The same lookup serves
 * as the draw function for the purchase and as the source of the stats, so the capo on view is the
 * one that is sold. Purchase and reveal run in the base classes; this class only changes how the
 * grant is presented.
 */
#include "game/capos/cards/CapoAbilityTexts.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/collection/CapoCatalogue.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/shop/offers/panels/CapoPurchasePanel.h"

namespace game {

/// Sells the one capo that no safe holds, and lets the player look him over first.
class UniqueCapoOfferPanelController : public CapoPurchasePanel {
public:
    UniqueCapoOfferPanelController()
        : CapoPurchasePanel({.product = "uniquecapooffer"}, SafeRarityTypes::LegendarySafe, &GetRoccoValtieri) {}

    static void describe(engine::Binding<UniqueCapoOfferPanelController>& bind) {
        // Binds the base panel's members too, which this describe() would otherwise leave out.
        bind.inherit<PanelControllerBase>();
        ENGINE_BIND(capoPanel, openCapoPanel, closeCapoPanel);
    }

    void openCapoPanel() {
        // The lookup is dereferenced unchecked, so the name in GetRoccoValtieri() must match a
        // catalogue entry.
        const Capo& capo = *GetRoccoValtieri();
        capoPanel->get<engine::Text>("Stats/Health/Value").setText(shortAmount(capo.GetCapoHp(true)));
        capoPanel->get<engine::Text>("Stats/Firepower/Value").setText(shortAmount(capo.firepower));
        capoPanel->get<engine::Text>("Stats/Class/Value").setText(CapoLooks::getCapoClassName(capo.capoClass));
        capoPanel->get<engine::Image>("Stats/Class/Icon").setSprite(CapoLooks::getClassSprite(capo.capoClass));
        CapoAbilityTexts::showSkills(capoPanel->child("Skills"), capo);
        capoPanel->get<engine::Text>("SkillText").setText(CapoAbilityTexts::GetActiveSkillText(capo, 0));
        // Shown last, when all its texts and pictures are set.
        showInFront(*capoPanel);
    }

    void closeCapoPanel() { capoPanel->setActive(false); }

private:
    // Static, because the base class takes a plain function pointer as its draw.
    static CapoPtr GetRoccoValtieri() { return CapoCatalogue::find("Rocco Valtieri"); }

    /// He makes his full entrance even as a spare card.
    CapoGrant presented(const CapoGrant& grant) const override { return {grant.capo, true}; }

    engine::Ref<engine::Object> capoPanel;
};

ENGINE_COMPONENT(UniqueCapoOfferPanelController);

} // namespace game
