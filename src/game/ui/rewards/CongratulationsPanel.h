#pragma once

#include "engine/core/Component.h"
#include "engine/scenefile/FieldValue.h"

namespace game {

/// The show around a congratulation: its clips call for the confetti, the fanfare and the end.
class CongratulationsPanel : public engine::Component {
public:
    static void describe(engine::Binding<CongratulationsPanel>& bind);

    void Exit();
    void Bang();
    void PlaySound();
    void Close();

private:
    engine::TemplateRef _bangPrefab;
};

} // namespace game
