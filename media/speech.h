// Announcements, spoken one at a time. A request is remembered and started from the main loop once
// the one before has ended. With sound off every call does nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "media/sound_ids.h"

// Of a longer speech file only this much is played.
constexpr size_t SpeechBufferSize = 50'000;

extern const EnumArray<SpeechId, std::string_view> SpeechTable;
extern SpeechId PendingSpeech;

std::string SpeechFileName(SpeechId speech);

// Gives the speech player an empty buffer. Until then nothing is spoken.
void AllocateSpeechBuffer();

// Dropped while another request waits.
void RequestSpeech(SpeechId speech);

// Called in every pass of a waiting loop.
void PumpSpeech();

void CancelSpeech();

// Whether a speech waits or plays. Pumps first.
bool IsSpeechActive();
