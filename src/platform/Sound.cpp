/*
 * Looks up the player on every call, so existing sounds follow a replacement.
 */
#include "platform/Sound.h"

#include "platform/SoundPlayer.h"

void Sound::Play(double volume) const { SoundPlayer::Current().Play(name, volume); }
