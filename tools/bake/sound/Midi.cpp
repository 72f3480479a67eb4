/*
 * Reads a MIDI file into timed events, the length of a bar and the number of bars in each track
 * that has notes. Nested byte readers cut the file into chunks and the chunks into fields, and
 * running past an end throws. One Timing is shared by all tracks, so the tempo and metre found in
 * the first also hold for the later ones. Events stay in file order, track after track, and are
 * not sorted by time.
 */
#include "bake/sound/Midi.h"

#include <optional>
#include <stdexcept>

namespace mirrowen::bake {

namespace {

constexpr int kMetaStatus = 0xFF;
constexpr int kTempoMeta = 0x51;
constexpr int kMetreMeta = 0x58;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }

    ByteReader take(std::size_t count)
    {
        if (count > bytes_.size())
            throw std::runtime_error("the MIDI file is cut short");
        const ByteReader taken(bytes_.substr(0, count));
        bytes_.remove_prefix(count);
        return taken;
    }

    // The highest byte comes first: 01 E0 gives 480.
    int number(std::size_t width)
    {
        int value = 0;
        for (const unsigned char byte : take(width).bytes_)
            value = value << 8 | byte;
        return value;
    }

    // Each byte carries seven bits, and a set top bit means that another follows: 81 48 gives 1 *
    // 128 + 72, or 200.
    int variableNumber()
    {
        for (int value = 0;;) {
            const int byte = number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return value;
        }
    }

    ByteReader chunk()
    {
        take(4); // its tag
        return take(number(4));
    }

private:
    std::string_view bytes_;
};

struct Timing {
    int ticksPerQuarter = 0;
    std::optional<double> quarterSeconds;
    std::optional<double> quartersPerBar;
};

void settle(std::optional<double>& setting, double value)
{
    // An unset value accepts anything, and repeating the same value is allowed.
    if (setting.value_or(value) != value)
        throw std::runtime_error("a score keeps one tempo and one metre");
    setting = value;
}

void readMeta(ByteReader& track, Timing& timing)
{
    const int kind = track.number(1);
    // Taken whole before the kind is looked at, so that unknown kinds and unused bytes are
    // skipped.
    ByteReader data = track.take(track.variableNumber());
    if (kind == kTempoMeta) {
        settle(timing.quarterSeconds, data.number(3) / 1e6);
    } else if (kind == kMetreMeta) {
        const int beats = data.number(1);
        // The second byte is a power of two: 6/8 is stored as 6 and 3, giving 4 * 6 / 8, or 3
        // quarters.
        settle(timing.quartersPerBar, 4.0 * beats / (1 << data.number(1)));
    }
}

// The first track gives the timing before any note. abc2midi writes every status byte, so none is carried over.
void readTrack(ByteReader track, Timing& timing, MidiSong& song)
{
    double quarters = 0;
    bool hasNotes = false;
    while (!track.done()) {
        // Added before the event is examined, so the wait ahead of a meta event, such as the
        // track's end, counts towards its length.
        quarters += static_cast<double>(track.variableNumber()) / timing.ticksPerQuarter;
        const int status = track.number(1);
        if (status == kMetaStatus) {
            readMeta(track, timing);
            continue;
        }
        // Status 93 in hexadecimal is type 9 on channel 3. A program change has one data byte, so
        // reading a second would swallow the next event's delay.
        const auto type = static_cast<MidiEvent::Type>(status >> 4);
        const int number = track.number(1);
        const int value = type == MidiEvent::Type::Program ? 0 : track.number(1);
        song.events.push_back({quarters * timing.quarterSeconds.value_or(0), type, status & 0xF, number, value});
        hasNotes |= type == MidiEvent::Type::NoteOn;
    }
    if (hasNotes)
        song.trackBars.push_back(quarters / timing.quartersPerBar.value());
}

} // namespace

MidiSong readMidi(std::string_view bytes)
{
    ByteReader file(bytes);
    ByteReader header = file.chunk();
    header.take(4); // the format and the number of tracks
    Timing timing{.ticksPerQuarter = header.number(2)};

    MidiSong song;
    while (!file.done())
        readTrack(file.chunk(), timing, song);
    // Throws if no track gave a tempo or a metre. Half a second a quarter in 6/8 makes a bar of
    // 1.5 seconds.
    song.barSeconds = timing.quarterSeconds.value() * timing.quartersPerBar.value();
    return song;
}

} // namespace mirrowen::bake
