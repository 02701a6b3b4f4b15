/*
 * Reads an account's items and points, and pays out a one-time referral reward. Inventory lists
 * the 'item' rows of bookings; RedeemReferral adds such a row as its marker, so the badge then
 * appears in the inventory. The checks that need no write come first, then badge and points are
 * written in one transaction.
 */
#include "platform/backend/BackendStore.h"
#include "platform/backend/Sql.h"

namespace platform::backend {

namespace {

constexpr const char* kBadge = "referralBadge";

/// The referral script's reply, readable both as an item reply and as a plain result.
Json ReferralResult(bool success, const std::string& data, const std::string& details) {
    return Json{{"type", "RedeemReferral"}, {"success", success}, {"data", data},
                {"MyArray", Json::array()}, {"errorDetails", details}};
}

}  // namespace

Json BackendStore::Inventory(std::int64_t account) {
    std::lock_guard guard(lock);
    Json items = Json::array();
    // The key breaks ties between items booked at the same time, which keeps the order stable.
    Stmt read(db, "SELECT key FROM bookings WHERE account = ? AND kind = 'item' ORDER BY at, key");
    read.Bind(1, account);
    while (read.Row()) items.push_back({{"ItemId", read.Text(0)}});
    Stmt pt(db, "SELECT pt FROM accounts WHERE id = ?");
    pt.Bind(1, account);
    return Json{{"Inventory", items}, {"VirtualCurrency", {{"PT", pt.Row() ? pt.Int(0) : 0}}}};
}

Json BackendStore::RedeemReferral(std::int64_t account, const Json& args) {
    // A friend's code is the friend's player id; an account redeems one code, never its own.
    const Json code = args.value("referralCode", Json());
    if (!code.is_string() || code.get_ref<const std::string&>().empty() || code.get_ref<const std::string&>().size() > 64)
        return ReferralResult(false, "Invalid referral code", "Invalid referral code");
    Stmt friendOf(db, "SELECT id FROM accounts WHERE player_id = ?");
    friendOf.Bind(1, code.get<std::string>());
    if (!friendOf.Row()) return ReferralResult(false, "Invalid referral code", "Invalid referral code");
    if (friendOf.Int(0) == account) return ReferralResult(false, "You can not use your own code", "Own code");
    // From here an early return rolls back, since tx is left uncommitted.
    Transaction tx(db);
    Stmt badge(db, "INSERT OR IGNORE INTO bookings (account, kind, key, amount, at) VALUES (?, 'item', ?, ?, ?)");
    badge.Bind(1, account).Bind(2, std::string(kBadge)).Bind(3, tables.referralPoints).Bind(4, clock()).Run();
    // An ignored insert changes no row, which is taken as an earlier redemption. No other write
    // may come between the insert and this check, because sqlite3_changes reports on the latest
    // one.
    if (sqlite3_changes(db) == 0) return ReferralResult(false, "Referral already redeemed", "Already redeemed");
    // The points go to the redeeming account, not to the friend whose code was used.
    Stmt credit(db, "UPDATE accounts SET pt = pt + ? WHERE id = ?");
    if (!credit.Bind(1, tables.referralPoints).Bind(2, account).Run() || !tx.Commit())
        return ReferralResult(false, "failed", "failed");
    return ReferralResult(true, std::to_string(tables.referralPoints), "");
}

}  // namespace platform::backend
