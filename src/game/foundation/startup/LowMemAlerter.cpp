/*
 * Keeps one alerter alive across scenes and has it react to the first low memory signal of the
 * device.
 */
#include "game/foundation/startup/LowMemAlerter.h"

#include "engine/Engine.h"
#include "game/foundation/online/reports/ReportForms.h"
#include "platform/desktop/Device.h"

namespace game {

ENGINE_COMPONENT(LowMemAlerter);

void LowMemAlerter::describe(engine::Binding<LowMemAlerter>& bind) {
    ENGINE_BIND(alert, OnLowMemContinueButtonClicked);
}

LowMemAlerter& LowMemAlerter::GetInstance() {
    constexpr std::string_view objectName = "LowMemoryAlerter";
    if (const auto present = engine::findComponent<LowMemAlerter>(objectName)) return *present;

    engine::Object& alerter = engine::instantiate(objectName);
    // The lookup above goes by this name, so it has to be exact or the next call would make a
    // second alerter.
    alerter.setName(std::string(objectName));
    alerter.keepAcrossScenes();
    return alerter.get<LowMemAlerter>();
}

void LowMemAlerter::start() {
    // The listener can outlive this component, hence the Ref that is tested before use.
    platform::device().setLowMemoryListener([self = engine::Ref(this)] {
        if (self) self->onLowMemory();
    });
}

void LowMemAlerter::onLowMemory() {
    if (std::exchange(alerted, true)) return;
    alert->setActive(true);
    object().getOrAdd<SaveOutOfMemoryForm>().Request();
}

} // namespace game
