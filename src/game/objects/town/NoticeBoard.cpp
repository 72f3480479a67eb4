#include "game/objects/town/NoticeBoard.h"

#include "engine/text/TextField.h"
#include "game/objects/TextStyles.h"

namespace mirrowen {

namespace {

constexpr double kHeadingSize = 20;
constexpr double kDetailSize = 16;
constexpr double kHeadingHeight = 28;
constexpr double kTopMargin = 10;
constexpr double kBottomMargin = 14; // with the board's thickness

} // namespace

NoticeBoard::NoticeBoard(const Frame& board, double textWidth)
    : Image(board), room_{textWidth, board.size.height - kTopMargin - kBottomMargin}
{
    const double left = (board.size.width - textWidth) / 2;
    heading_ =
        place<TextField>({left, kTopMargin}, room_.width, room_.height, "", withMarkup(outlinedText(kHeadingSize)));
    detail_ = place<TextField>({left, kTopMargin + kHeadingHeight}, room_.width, room_.height - kHeadingHeight, "",
                               withMarkup(outlinedText(kDetailSize)));
}

void NoticeBoard::write(std::string_view heading, std::string_view detail)
{
    heading_->setBox(room_.width, detail.empty() ? room_.height : kHeadingHeight);
    heading_->setText(heading);
    detail_->setText(detail);
}

} // namespace mirrowen
