// A wooden board with white writing: one text in its middle, or a heading with smaller lines below. Both take markup.
#pragma once

#include "engine/display/Image.h"

namespace mirrowen {

class TextField;

class NoticeBoard : public Image {
public:
    NoticeBoard(const Frame& board, double textWidth);

    void write(std::string_view heading, std::string_view detail = {});

private:
    Size room_;
    Ref<TextField> heading_;
    Ref<TextField> detail_;
};

} // namespace mirrowen
