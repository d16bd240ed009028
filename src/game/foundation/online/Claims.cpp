#include "game/foundation/online/Claims.h"

#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/util/VexLogger.h"
#include "wire/Crypto.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

/// Enough that no two games ever make the same id.
constexpr std::size_t claimIdBytes = 16;

std::vector<ClaimKind>& kinds() {
    static std::vector<ClaimKind> added;
    return added;
}

} // namespace

void Claims::addKind(const ClaimKind& kind) {
    kinds().push_back(kind);
}

const ClaimKind* Claims::kindNamed(std::string_view name) {
    const auto found = std::ranges::find(kinds(), name, &ClaimKind::name);
    return found == kinds().end() ? nullptr : &*found;
}

Claims::Record& Claims::record() {
    if (!loaded) loaded = SaveLoadManager::LoadFromJSon<Record>(FileType::Claims).value_or(Record{});
    return *loaded;
}

std::vector<PendingClaim> Claims::pendingOf(std::string_view kind) {
    std::vector<PendingClaim> ofKind;
    std::ranges::copy_if(record().claims, std::back_inserter(ofKind),
                         [kind](const PendingClaim& claim) { return claim.kind == kind; });
    return ofKind;
}

std::optional<PendingClaim> Claims::open(std::string_view kind, std::int64_t thing, const engine::Json& pays) {
    std::vector<PendingClaim>& claims = record().claims;
    const auto pending = std::ranges::find_if(
        claims, [&](const PendingClaim& claim) { return claim.kind == kind && claim.thing == thing; });
    if (pending != claims.end()) return *pending;
    return add(kind, thing, pays);
}

std::optional<PendingClaim> Claims::openAnother(std::string_view kind, const engine::Json& pays) {
    return add(kind, 0, pays);
}

std::optional<PendingClaim> Claims::add(std::string_view kind, std::int64_t thing, const engine::Json& pays) {
    std::vector<PendingClaim>& claims = record().claims;
    claims.push_back(
        {.id = wire::toHex(wire::randomBytes(claimIdBytes)), .kind = std::string(kind), .thing = thing, .pays = pays});
    const PendingClaim claim = claims.back();
    // Waits for the disk: the claim is sent only once it is there.
    if (SaveLoadManager::SaveJSon(FileType::Claims, engine::toJson(record()).pretty())) return claim;

    VexLogger::Error("A claim of kind " + claim.kind + " was not saved, and is not sent");
    claims.pop_back();
    // The saves keep what the disk refused and write it with their next change: that must not bring this claim back.
    SaveLoadManager::SaveJSon(FileType::Claims, engine::toJson(record()).pretty());
    return std::nullopt;
}

std::optional<PendingClaim> Claims::take(const std::string& id) {
    std::vector<PendingClaim>& claims = record().claims;
    const auto found = std::ranges::find(claims, id, &PendingClaim::id);
    if (found == claims.end()) return std::nullopt;
    PendingClaim claim = std::move(*found);
    claims.erase(found);
    return claim;
}

bool Claims::answered(const std::string& id, const engine::Json& answer) {
    const std::optional<PendingClaim> claim = take(id);
    if (!claim) return false;
    // What the claim pays and its end reach the disk together: a kill in between would pay it twice or never.
    const SaveBatch batch;
    const ClaimKind* kind = kindNamed(claim->kind);
    if (kind && kind->pay) kind->pay(*claim, answer);
    SaveLoadManager::SaveToJSon(FileType::Claims, record());
    return true;
}

bool Claims::refused(const std::string& id) {
    const std::optional<PendingClaim> claim = take(id);
    if (!claim) return false;
    // What was spent comes back with the claim's end, as a payment does.
    const SaveBatch batch;
    const ClaimKind* kind = kindNamed(claim->kind);
    if (kind && kind->giveBack) kind->giveBack(*claim);
    SaveLoadManager::SaveToJSon(FileType::Claims, record());
    return true;
}

void Claims::resendOf(std::string_view kind) {
    const ClaimKind* named = kindNamed(kind);
    if (!named || !named->resend) return;
    for (const PendingClaim& claim : pendingOf(kind))
        named->resend(claim);
}

void Claims::serverFound() {
    isResendDue = true;
    if (SaveLoadManager::isSaving()) savesStand();
}

void Claims::savesStand() {
    if (std::exchange(isResendDue, false)) resendAll();
}

void Claims::resendAll() {
    for (const ClaimKind& kind : kinds())
        resendOf(kind.name);
}

} // namespace game
