// Writes the messages that the host program reads (dll_cases.h) into the given folder.
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include "dll_cases.h"
#include "lumetra/api/file_access.h"
#include "statement_messages.h"

using namespace lumetra;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: windows_dll_messages FOLDER\n";
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    std::mt19937 random(14);
    for (int message = 0; message < windows_test::kMessageCount; ++message) {
        const std::string text =
            message == 0 ? test::ExampleStatement() : test::RandomStatement(random);
        std::ofstream(folder + windows_test::MessageFile(message), std::ios::binary) << text;
    }
    // More than 26 symbols of 32 layers hold however it is coded: each line is a field of its
    // own, and random letters do not compress.
    std::string huge = "Ostrel13\r\n";
    std::uniform_int_distribution<int> letter('A', 'Z');
    while (huge.size() < 200000) {
        huge += "D=";
        for (int i = 0; i < 255; ++i) huge += char(letter(random));
        huge += "\r\n";
    }
    std::ofstream(folder + "message_huge.txt", std::ios::binary) << huge;
    // One byte more than the file exports read.
    std::ofstream(folder + "message_oversized.txt", std::ios::binary)
        << "Ostrel13\r\n"
        << std::string(kMaxMessageFileBytes - 9, ';');
    return 0;
}
