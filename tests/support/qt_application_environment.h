#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

// Fonts, widgets and the PDF writer need the application; one for the whole test program.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "korvane_tests";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    std::unique_ptr<QApplication> application;
};
