/*
 * Turns a number into a string of decimal digits and draws each as a picture from the atlas of its
 * style. setNum() alone writes the value and the string; bounds and drawing are worked out from
 * the string and the pitch. The width of the digit 0 stands for all ten, so the pictures of a set
 * should be equally wide.
 */
#include "game/objects/NumObj.h"

#include "game/main/Assets.h"

namespace mirrowen {

namespace {

// Where a style finds its pictures. The atlas is a function, so it is fetched only when a number
// of that style is made. The overlap is how far neighbouring digits run into each other.
struct DigitSet {
    NumObj::Style style;
    const Atlas& (*atlas)();
    std::string_view prefix;
    double overlap;
};

// Rows are found by style, so their order is free. TWB and FWB share a prefix but take it from
// different atlases.
constexpr auto kDigitSets = std::to_array<DigitSet>({
    {NumObj::ASS, Assets::getAnimalAddonC, "numObjBSS", 1}, {NumObj::ABM, Assets::getAnimalAddonC, "numObjBM", 1},
    {NumObj::GWM, Assets::getFarm, "numObjWM", 2},          {NumObj::GWS, Assets::getFarm, "numObjWS", 1},
    {NumObj::GWSS, Assets::getFarm, "numObjWSS", 1},        {NumObj::GYS, Assets::getFarm, "numObjYS", 0},
    {NumObj::TBS, Assets::getCommon, "numObjBS", 1},        {NumObj::PWM, Assets::getPopup1, "numObjPWM", 2},
    {NumObj::PWS, Assets::getPopup1, "numObjPWS", 2},       {NumObj::PBS, Assets::getPopup1, "numObjPBS", 1},
    {NumObj::PBSS, Assets::getPopup1, "numObjPBSS", 1},     {NumObj::PSS, Assets::getPopup1, "numObjPSS", 1},
    {NumObj::PRS, Assets::getPopup1, "numObjPRS", 1},       {NumObj::PWW, Assets::getPopup1, "numObjPWW", 1},
    {NumObj::SWM, Assets::getPopupShop, "numObjSWM", 2},    {NumObj::SWS, Assets::getPopupShop, "numObjSWS", 2},
    {NumObj::SWSS, Assets::getPopupShop, "numObjSWSS", 1},  {NumObj::CSW, Assets::getContestSlam, "numObjCSW", 1},
    {NumObj::CSY, Assets::getContestSlam, "numObjCSY", 1},  {NumObj::RWB, Assets::getPopupContest, "numObjRWB", 0},
    {NumObj::RWM, Assets::getPopupContest, "numObjRWM", 2}, {NumObj::RYB, Assets::getPopupContest, "numObjRYB", 2},
    {NumObj::PGM, Assets::getPopup1, "numObjPGM", 2},       {NumObj::CRW, Assets::getContestRun, "numObjCRW", 1},
    {NumObj::CRY, Assets::getContestRun, "numObjCRY", 1},   {NumObj::CRP, Assets::getContestRun, "numObjCRP", 1},
    {NumObj::RRM, Assets::getPopupContest, "numObjRRM", 1}, {NumObj::RRS, Assets::getPopupContest, "numObjRRS", 1},
    {NumObj::RRR, Assets::getCommon, "numObjR", 1},         {NumObj::CWS, Assets::getCommon, "numObjCWS", 1},
    {NumObj::TWS, Assets::getTown, "numObjTWS", 2},         {NumObj::TWB, Assets::getTown, "numObjWB", 4},
    {NumObj::FWB, Assets::getFarm, "numObjWB", 4},          {NumObj::TYB, Assets::getTown, "numObjTYB", 4},
    {NumObj::SSS, Assets::getPopupShop, "numObjSSS", 1},    {NumObj::SBS, Assets::getPopupShop, "numObjSBS", 1},
    {NumObj::PYB, Assets::getPopup1, "numObjPYB", 1},       {NumObj::WBS, Assets::getTown, "numObjWBS", 4},
    {NumObj::CWB, Assets::getCommon, "numObjCWB", 1},       {NumObj::CWBB, Assets::getCommon, "numObjCWBB", 1},
});

// The colon follows the digits, which are frames 0 to 9.
constexpr int kColonFrame = 10;

const DigitSet& digitSet(NumObj::Style style)
{
    // The result of the search is used unchecked, so each style in the enum must have a row in
    // kDigitSets.
    return *std::ranges::find(kDigitSets, style, &DigitSet::style);
}

} // namespace

NumObj::NumObj(int digitCount, Style style, Align align) : digitCount_(digitCount), align_(align)
{
    const DigitSet& set = digitSet(style);
    const Atlas& atlas = set.atlas();
    for (int digit = 0; digit < std::ssize(digits_); ++digit)
        digits_[digit] = atlas.frame(set.prefix, digit);
    // The step from one digit to the next: pictures 20 wide with an overlap of 2 give 18.
    pitch_ = digits_[0].size.width - set.overlap;
    setTouchable(false);
    init();
}

const Frame& NumObj::colon(Style style)
{
    const DigitSet& set = digitSet(style);
    return set.atlas().frame(set.prefix, kColonFrame);
}

void NumObj::setNum(std::int64_t num)
{
    num_ = std::max<std::int64_t>(num, 0);
    shown_.clear();
    std::int64_t rest = num_;
    // Takes digits from the low end and puts each in front. The body runs at least once, so 0
    // shows as "0". In three places, 1234 shows as "234" while num() still gives 1234, and 7
    // becomes "007" with ZEROS but "7" otherwise.
    do {
        shown_.insert(shown_.begin(), static_cast<char>('0' + rest % 10));
        rest /= 10;
    } while (shown_.size() < digitCount_ && (rest > 0 || align_ == ZEROS));
}

Tween& NumObj::countTo(std::int64_t num, double seconds)
{
    // The fraction is cut off at each step, so 9.9 still shows 9. num() gives the passing value
    // until the count is over.
    return tween(seconds).value(
        "num", [this] { return static_cast<double>(num_); },
        [this](double value) { setNum(static_cast<std::int64_t>(value)); }, static_cast<double>(num));
}

Size NumObj::sizeOf(std::size_t places) const
{
    // The last digit counts in full and those before it by the pitch: three places at pitch 18 and
    // width 20 make 2 * 18 + 20 = 56. Places must be at least 1, as the subtraction is unsigned.
    return {pitch_ * static_cast<double>(places - 1) + digits_[0].size.width, digits_[0].size.height};
}

Rect NumObj::shownBounds() const
{
    const Size size = sizeOf(shown_.size());
    // The room that a short number leaves. At pitch 18 and width 20, three digits in a field of
    // five leave 92 - 56 = 36, so they start at 0 for LEFT, at 18 for CENTER and at 36 for RIGNT.
    // With ZEROS the field is full and nothing is left over.
    const double spare = sizeOf(digitCount_).width - size.width;
    const double left = align_ == LEFT ? 0 : align_ == CENTER ? spare / 2 : spare;
    return {left, 0, size.width, size.height};
}

std::optional<Rect> NumObj::contentBounds() const
{
    const Size size = sizeOf(digitCount_);
    return Rect{0, 0, size.width, size.height};
}

void NumObj::drawContent(Painter& painter) const
{
    double left = shownBounds().x;
    for (const char digit : shown_) {
        // Drawn from left to right, so each digit overlaps the one before it.
        painter.draw(digits_[digit - '0'], {.tx = left}, {});
        left += pitch_;
    }
}

} // namespace mirrowen
