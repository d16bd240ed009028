#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace game {

class AmmoSystem;
class Gun;

/// The magazine of the chosen weapon in the gallery's corner: a picture of rounds that empties shot by shot and fills
/// again with a reload. Its animator plays the kick of a shot and the change of magazine; the clip of a reload holds
/// the rounds still until it calls `ReloadFinished`.
///
/// Big magazines show one picture for several rounds: a picture goes when the share of rounds it stands for is spent.
class AmmoGUI : public engine::Component {
public:
    static void describe(engine::Binding<AmmoGUI>& bind);

    /// Rounds left of a magazine of that size.
    void showRounds(int loaded, int magazine);
    /// A fresh round with a full magazine.
    void Reset(int magazine);
    /// Plays as fast as the weapon's own clips, so that its reload ends with the weapon's.
    void setPace(float speed);
    void Fire();
    void Reload();

    /// The no-reload power-up: the magazine glows and never empties.
    bool SpecialEffect() const;
    void setSpecialEffect(bool on);

    // Called by the clips
    void IsReloading();
    void ReloadFinished();

    int picturesShown() const;
    bool isReloading() const { return _isReloading; }

protected:
    engine::Animator& animator() const { return *_animator; }
    /// Pictures of the magazine that are used up.
    int picturesSpent() const { return pictureCount() - picturesShown(); }
    virtual int pictureCount() const { return static_cast<int>(rounds.size()); }
    /// Shows the rounds that are left, the first pictures of the list going first.
    virtual void redraw();

    /// The round pictures in the order in which they are used up.
    std::vector<engine::Ref<engine::Object>> rounds;

private:
    void onDisable() override { _isReloading = false; }

    engine::Ref<engine::Animator> _animator;
    bool _isReloading = false;
    int magazine = 0;
};

/// The revolver's cylinder: six chambers that turn one on with every shot. A reload swings it out, throws out the
/// cases and pushes a cartridge into each chamber as its clip calls `RemoveCasings` and `InsertBullet`.
class TrommelGUI : public AmmoGUI {
public:
    static void describe(engine::Binding<TrommelGUI>& bind);

    // Called by the reload clip
    void RemoveCasings(int chamber);
    void InsertBullet(int chamber);

private:
    void update() override;
    void redraw() override;
    int pictureCount() const override { return static_cast<int>(_chambers.size()); }
    engine::Object& chamber(int index) const;

    /// Template of a cartridge going in.
    std::string _patroneRein = "minigames/gallery/CartridgeIn";
    /// Template of a case coming out.
    std::string _huelseRaus = "minigames/gallery/CaseOut";
    /// Each holds a live round and a fired case, one of which shows.
    std::vector<engine::Ref<engine::Object>> _chambers;
    /// What turns: the chambers lie on it.
    engine::Ref<engine::Object> cylinder;
    /// Degrees a second.
    float turnSpeed = 720;
};

/// The rounds left as a count, "5/6", and as a picture a round where it has any. It follows the magazine of the gun
/// in the scene, and the new one whenever another weapon is chosen.
class AmmoDisplay : public engine::Component {
public:
    static void describe(engine::Binding<AmmoDisplay>& bind);

    /// Hides the first n round pictures and shows the others.
    void DisableImageAmount(int n);

private:
    void start() override;
    void update() override;
    void follow(AmmoSystem& store);
    void showAmmo();

    engine::Ref<engine::Text> ammoText;
    /// The size of the magazine followed.
    int defaultAmount = 0;
    std::vector<engine::Ref<engine::Object>> displayAmmo;
    engine::Ref<Gun> gun;
    /// Only compared with the gun's current magazine, never read through: it is gone once replaced.
    const AmmoSystem* ammoSystem = nullptr;
};

} // namespace game
