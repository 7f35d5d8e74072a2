// The game window as the program makes it, shown on the offscreen platform, for tests to drive.
#pragma once

#include <gtest/gtest.h>

#include <QWindow>
#include <memory>

#include "game/random.h"
#include "game/rules_host.h"
#include "window/form1.h"

// Draws 0 every time: spawn waves bring no monsters, so nothing ends a game by chance.
class TNoMonsters final : public TRandomSource {
public:
    std::int32_t Next(std::int32_t) override { return 0; }
    void Randomize() override {}
};

class GameWindow : public testing::Test {
protected:
    GameWindow();
    ~GameWindow() override;

    TNoMonsters random;
    TRulesHostScope randomHost{{.random = &random}};
    std::unique_ptr<TForm1> form;
    QWindow* window = nullptr;
};
