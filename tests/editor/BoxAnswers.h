// Answers every message box of the program with one answer while it lives, and keeps
// "caption: text" of each box (see base/MessageBox.h). UI thread of the test.
#pragma once
#include <string>
#include <vector>

#include "base/MessageBox.h"

namespace tests {

class BoxAnswers {
public:
    explicit BoxAnswers(int answer) {
        base::SetMessageBoxHandler([this, answer](const wchar_t* text, const wchar_t* caption, unsigned) {
            boxes.push_back(std::wstring(caption) + L": " + text);
            return answer;
        });
    }
    ~BoxAnswers() { base::SetMessageBoxHandler(nullptr); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    std::vector<std::wstring> boxes;
};

}  // namespace tests
