/*
 * Digests a byte string in 64-byte blocks. Whole blocks of the input go straight into the
 * four-word state; what remains is copied, padded and followed by the input's length in bits, then
 * absorbed the same way. The state is written out as hex at the end. Words are read and written
 * lowest byte first, whatever the machine's own byte order.
 */
#include "game/framework/launch/Md5.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthSize = 8;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
/// Step i of a round reads word (first + stride * i) mod 16.
constexpr int kFirstWord[4] = {0, 1, 5, 0};
constexpr int kWordStride[4] = {1, 5, 3, 7};

// The bytes 01 02 03 04 give 0x04030201. Without the cast, a byte from 0x80 up could be
// sign-extended over the higher bits.
std::uint32_t Word(std::string_view block, int index) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(block[index * 4 + i]);
    return word;
}

void Absorb(State& state, std::string_view block) {
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const auto constant = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
        const std::uint32_t word = Word(block, (kFirstWord[round] + kWordStride[round] * step) % 16);
        const std::uint32_t next =
            b + std::rotl(a + mixes[round] + constant + word, kRotations[round][step % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

std::string Md5(std::string_view bytes) {
    // Taken before the loop below shortens `bytes`.
    const std::uint64_t bits = bytes.size() * 8;
    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) Absorb(state, bytes);

    // A rest of 55 bytes still fits one block: 55 + 1 + 8 = 64. A rest of 56 needs a second, so
    // the tail is 64 or 128 bytes long.
    std::string tail = std::string(bytes) + '\x80';
    while (tail.size() % kBlockSize != kBlockSize - kLengthSize) tail += '\0';
    for (std::size_t i = 0; i < kLengthSize; ++i) tail += static_cast<char>(bits >> (8 * i));
    for (std::string_view rest = tail; !rest.empty(); rest.remove_prefix(kBlockSize)) Absorb(state, rest);

    std::string digest;
    for (const std::uint32_t word : state) {
        for (int i = 0; i < 4; ++i) digest += fmt::format("{:02x}", word >> (8 * i) & 0xff);
    }
    return digest;
}

}  // namespace game
