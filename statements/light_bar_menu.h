// The light-bar menu of @ ... PROMPT and MENU TO: prompts written at
// screen positions, one of them highlighted and moved with the cursor
// keys until one is chosen.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct Runtime;

constexpr int kPromptMax = 32;

struct Prompt {
  int row = 0;
  int col = 0;
  std::string text;
  std::string message;  // shown on the message line while highlighted
};

struct PromptList {
  std::vector<Prompt> prompts;
};

// ON variant 38: a prompt at the cursor with the text of text register 2
// and, when option word 2 says so, the message of text register 1. An
// empty text does nothing; a 33rd prompt is error 125.
int addPromptVariant(Runtime& rt);
// ON variant 37: MENU TO on the popped variable reference. The variable's
// number is the prompt highlighted first (outside 1 to the number of
// prompts: the first); it receives the prompt chosen, or 0 for Escape.
// A variable that holds no number becomes a numeric 1 first (a field of
// another type: error 93). Without prompts nothing happens.
int menuToVariant(Runtime& rt);

// The prompts go with the GETs: CLEAR GETS empties the list.
void clearPrompts(Runtime& rt);

// The prompt that key `key` moves to from prompt `current` (from 0) of
// `count`: Up and Left, Down and Right wrap around, Home and End go to the
// ends; -1 for a key that does not move.
int movedPrompt(int key, int current, int count);

}  // namespace quorix
