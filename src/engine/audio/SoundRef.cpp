/*
 * Plays a clip by its address through the shared mixer, and checks a non-empty address against the
 * mixer's clips when a field is read.
 */
#include "engine/audio/SoundRef.h"

#include "engine/audio/Mixer.h"
#include "engine/scenefile/FieldValue.h"

namespace engine {

void SoundRef::play(float volume) const {
    if (*this) mixer().playOnce(address, volume);
}

void readField(const FieldValue& value, SoundRef& field) {
    if (!value.text.empty() && !mixer().hasClip(value.text)) value.failAs("the address of a sound");
    field.address = value.text;
}

} // namespace engine
