// Our codec against libprotobuf-generated code, on the same bytes: a battle record (the largest reply
// the client decodes) and a reply batch of generic payloads. Goals: decode at least 1.5x as fast as
// libprotobuf, encode at least as fast; the program ends with the ratios of each pair's fastest repetitions.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchRatios.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"
#include "peer.pb.h"

namespace {

using pbdson::Bytes;
using pbdson::PbMethodSerializer;

// Ids encode team and place: team 2 at pos 3 gives 1000000 + 20 + 3 = 1000023. The 40 points run
// from 0 to 526.5 in steps of 13.5.
pbdson::PbBattleHero Hero(int team, int pos) {
    pbdson::PbBattleHero hero;
    hero.set_heroId(1000000 + team * 10 + pos);
    hero.set_pos(pos);
    for (int i = 0; i < 40; ++i) hero.point().push_back(static_cast<float>(i) * 13.5f);
    hero.set_level(120);
    hero.set_star(6);
    hero.set_totalDamage(987654321);
    pbdson::PbBodyPart part;
    part.set_mouth(3);
    part.set_hair(4);
    part.set_name("Hero " + std::to_string(pos));
    hero.set_bodyPart(part);
    return hero;
}

// Two battles of 15 rounds, twelve turns a round, each turn two attacks on three targets.
Bytes BattleRecordBytes() {
    // The record holds 2 x 180 = 360 turns, hence 720 attacks and 2160 targets, with one effect
    // for each target.
    pbdson::PbListBattleResult record;
    record.set_teamWin(1);
    for (int b = 0; b < 2; ++b) {
        // The reference stays valid while this battle is filled, because aBattle grows only at the
        // start of the next pass. The nested turn and attack references rely on the same order.
        pbdson::PbBattleResult& battle = record.aBattle().emplace_back();
        battle.set_teamWin(1);
        for (int pos = 0; pos < 6; ++pos) {
            battle.team1().push_back(Hero(1, pos));
            battle.team2().push_back(Hero(2, pos));
        }
        for (int round = 1; round <= 15; ++round) {
            for (int t = 0; t < 12; ++t) {
                pbdson::PbHeroTurn& turn = battle.aTurn().emplace_back();
                turn.set_round(round);
                // Teams take turns and each pair of turns shares a position: t = 7 gives team 2 at
                // position 3, and the twelve turns cover positions 0 to 5 for both teams.
                turn.set_team(1 + t % 2);
                turn.set_position(t / 2);
                turn.set_anger(t * 10);
                for (int a = 0; a < 2; ++a) {
                    pbdson::PbHeroAttack& attack = turn.aAttack().emplace_back();
                    attack.set_skillIndex(a);
                    for (int target = 0; target < 3; ++target) {
                        pbdson::PbTarget& tg = attack.aTarget().emplace_back();
                        // The targets are in the team that is not acting: for t = 7 team 2 acts
                        // and 2 - 1 = 1 is hit.
                        tg.set_team(2 - t % 2);
                        tg.set_position(target);
                        pbdson::PbEffect& effect =
                            attack.aListEffect().emplace_back().aEffect().emplace_back();
                        effect.set_effectId(7 + target);
                        effect.info() = {-12345, 678, 0, 1};
                    }
                }
            }
        }
    }
    // The last value does not fit in a 32-bit integer.
    record.aBonus() = {1, 2, 3, 500000000000};
    return *PbMethodSerializer::SerializeToBytes(record);
}

// Each of the 50 actions carries its payload as bytes that are already encoded, so payloads are
// serialized first and the response around them last. The batch cases then measure the outer
// message, with the payload as one byte field.
Bytes ReplyBatchBytes() {
    pbdson::ResponseData response;
    for (int i = 0; i < 50; ++i) {
        pbdson::CommonVector payload;
        for (int j = 0; j < 20; ++j) payload.aLong().push_back(int64_t{j} * 1000003);
        // In the protobuf wire format an empty string in a repeated field still takes a tag and a
        // zero length, so it stays an element of the list.
        payload.aString() = {"ok", "", "text of a reply"};
        pbdson::PbAction& action = response.aAction().emplace_back();
        action.set_actionId(200 + i);
        action.set_data(*PbMethodSerializer::SerializeToBytes(payload));
    }
    return *PbMethodSerializer::SerializeToBytes(response);
}

// Built on the first call and kept, so both codecs get the same bytes. Being a function's static,
// it is also ready for kAgreed, which asks for it before main.
const Bytes& Record() {
    static const Bytes bytes = BattleRecordBytes();
    return bytes;
}
const Bytes& Batch() {
    static const Bytes bytes = ReplyBatchBytes();
    return bytes;
}

// Both sides must write the same bytes, or the comparison means nothing.
template <class Peer, class Ours>
void CheckAgreement(const Bytes& bytes) {
    // The bytes come from our encoder. libprotobuf must parse them and write them back unchanged,
    // and our decoder must accept them; the fields our decoder yields are not compared.
    Peer peer;
    if (!peer.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) std::abort();
    const std::string out = peer.SerializeAsString();
    // Comparing bytes is stricter than comparing fields: a different field order or number
    // encoding fails too.
    if (Bytes(out.begin(), out.end()) != bytes) {
        std::fprintf(stderr, "libprotobuf writes other bytes\n");
        std::abort();
    }
    if (!PbMethodSerializer::DeserializeBytes<Ours>(bytes)) std::abort();
}

template <class Ours>
void OursDecode(benchmark::State& state, const Bytes& bytes) {
    // The decoded message is created and destroyed in each iteration, so its allocations and their
    // release are part of the time.
    for (auto _ : state) benchmark::DoNotOptimize(PbMethodSerializer::DeserializeBytes<Ours>(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

template <class Peer>
void PeerDecode(benchmark::State& state, const Bytes& bytes) {
    for (auto _ : state) {
        // A new message for each pass matches our side. One declared outside the loop would let
        // libprotobuf reuse memory it keeps from the previous parse, and the ratio would no longer
        // compare like with like.
        Peer peer;
        benchmark::DoNotOptimize(peer.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

template <class Ours>
void OursEncode(benchmark::State& state, const Bytes& bytes) {
    // Decoded once before the loop, so only encoding is timed. The dereference relies on
    // CheckAgreement having decoded these same bytes before main.
    const auto message = PbMethodSerializer::DeserializeBytes<Ours>(bytes);
    for (auto _ : state) benchmark::DoNotOptimize(PbMethodSerializer::SerializeToBytes(*message));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

template <class Peer>
void PeerEncode(benchmark::State& state, const Bytes& bytes) {
    Peer peer;
    peer.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    // Returns a new string each time, as our side returns a new buffer, so both pay for their
    // output's memory.
    for (auto _ : state) benchmark::DoNotOptimize(peer.SerializeAsString());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// These wrappers bind a message type to its bytes. Their names are what BENCHMARK registers and
// what main looks up, so a rename has to be made in all three places.
void BM_OursDecodeBattleRecord(benchmark::State& s) { OursDecode<pbdson::PbListBattleResult>(s, Record()); }
void BM_PeerDecodeBattleRecord(benchmark::State& s) { PeerDecode<peer::PbListBattleResult>(s, Record()); }
void BM_OursEncodeBattleRecord(benchmark::State& s) { OursEncode<pbdson::PbListBattleResult>(s, Record()); }
void BM_PeerEncodeBattleRecord(benchmark::State& s) { PeerEncode<peer::PbListBattleResult>(s, Record()); }
void BM_OursDecodeReplyBatch(benchmark::State& s) { OursDecode<pbdson::ResponseData>(s, Batch()); }
void BM_PeerDecodeReplyBatch(benchmark::State& s) { PeerDecode<peer::ResponseData>(s, Batch()); }
void BM_OursEncodeReplyBatch(benchmark::State& s) { OursEncode<pbdson::ResponseData>(s, Batch()); }
void BM_PeerEncodeReplyBatch(benchmark::State& s) { PeerEncode<peer::ResponseData>(s, Batch()); }

// The comma expression runs both checks for their effect and yields true. As a namespace-scope
// initializer it runs before main, so a disagreement aborts the program before anything is timed.
// It also builds both byte buffers, which keeps that work out of the first benchmark.
const bool kAgreed = (CheckAgreement<peer::PbListBattleResult, pbdson::PbListBattleResult>(Record()),
                      CheckAgreement<peer::ResponseData, pbdson::ResponseData>(Batch()), true);

}  // namespace

BENCHMARK(BM_OursDecodeBattleRecord);
BENCHMARK(BM_PeerDecodeBattleRecord);
BENCHMARK(BM_OursEncodeBattleRecord);
BENCHMARK(BM_PeerEncodeBattleRecord);
BENCHMARK(BM_OursDecodeReplyBatch);
BENCHMARK(BM_PeerDecodeReplyBatch);
BENCHMARK(BM_OursEncodeReplyBatch);
BENCHMARK(BM_PeerEncodeReplyBatch);

int main(int argc, char** argv) {
    return benchratios::RunAndCompare(argc, argv, [](const benchratios::Recorder& r) {
        std::printf("Our codec against libprotobuf (its time over ours):\n");
        // The libprotobuf name comes first, ours second, then the goal. With 3 ms for libprotobuf
        // and 2 ms for ours the ratio is 1.5, which just reaches the decode goal.
        r.PrintRatio("decode, battle record", "BM_PeerDecodeBattleRecord", "BM_OursDecodeBattleRecord", 1.5);
        r.PrintRatio("decode, reply batch", "BM_PeerDecodeReplyBatch", "BM_OursDecodeReplyBatch", 1.5);
        // For encoding, 1.0 means equal time is enough.
        r.PrintRatio("encode, battle record", "BM_PeerEncodeBattleRecord", "BM_OursEncodeBattleRecord", 1.0);
        r.PrintRatio("encode, reply batch", "BM_PeerEncodeReplyBatch", "BM_OursEncodeReplyBatch", 1.0);
    });
}
