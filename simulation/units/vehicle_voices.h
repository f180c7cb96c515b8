// What the crews of ground vehicles and aircraft answer when the player selects or orders them.
#pragma once

enum class Answer { Select, Move, Attack };

// Both are silent unless SelectionVoice is set. The pool slot decides which of two speakers is heard.
void PlayCrewAnswer(Answer answer, int poolSlot);
void PlayCreatureAnswer(Answer answer, int poolSlot);
