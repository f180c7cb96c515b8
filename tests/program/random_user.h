// A user who clicks, drags, presses keys and types at random, written as script lines for a
// GameProgram. The same seed gives the same user.
#pragma once

#include <random>
#include <span>
#include <string>

class RandomUser {
public:
    // Script lines, and how many ticks of the headless clock they take to play.
    struct Stretch {
        std::string Lines;
        int Ticks = 0;
    };

    explicit RandomUser(uint32_t seed) : dice_(seed) {}

    // Commands for at least `ticks` ticks.
    Stretch Play(int ticks);

private:
    void Act();
    void Click(const char* button);
    void DoubleClick();
    void HeldClick();
    void Drag();
    void Move();
    void Press();
    void Stroke();
    void Type();
    void Wait();

    // A point where the controls are thickest at that moment of the game: the side bar, the strip of
    // tabs at the top, the middle where dialogs open, or anywhere.
    std::string Point();
    std::string Chord();

    int Roll(int sides) { return static_cast<int>(dice_() % static_cast<uint32_t>(sides)); }

    // One of the rows, each as likely as its Weight.
    template <class Row> const Row& Pick(std::span<const Row> rows) {
        int total = 0;
        for (const Row& row : rows) total += row.Weight;
        int roll = Roll(total);
        for (const Row& row : rows) {
            if ((roll -= row.Weight) < 0) return row;
        }
        return rows.back();
    }
    int Between(int low, int high) { return low + Roll(high - low + 1); }
    void Add(const std::string& line, int ticks);

    std::mt19937 dice_;
    Stretch stretch_;
};
