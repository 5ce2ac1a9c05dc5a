/*
 * Hashes and checks passwords with libsodium and makes random ones. Each function that calls the
 * library starts it first; repeated starts do no harm.
 */
#include "runtime/core/password.h"

#include <sodium.h>

#include <array>
#include <string_view>

#include "runtime/core/script.h"

namespace perivane {
namespace {

void start_sodium() {
    if (sodium_init() < 0) throw ScriptError("无法启动加密程序库");
}

}  // namespace

QString hash_password(const QString& password) {
    start_sodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The resulting text carries its own salt and cost settings, so checking needs nothing else
    // stored, and hashing the same password twice gives different texts. It fails when the memory
    // cannot be had.
    if (crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw ScriptError("内存不足，无法处理口令");
    }
    return QString::fromLatin1(hash.data());
}

bool is_password_hash(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX "v=");
}

bool password_matches(const QString& stored, const QString& typed) {
    // Without the hash prefix, `stored` is compared directly and the library is not needed.
    if (!is_password_hash(stored)) return stored == typed;
    start_sodium();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.toUtf8().constData(), bytes.constData(), bytes.size()) == 0;
}

QString random_password(int length) {
    start_sodium();
    // `randombytes_uniform` picks each of these 56 characters with equal chance, which a plain
    // remainder of a random number would not.
    constexpr std::string_view alphabet = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    while (password.size() < length) password += QLatin1Char(alphabet[randombytes_uniform(alphabet.size())]);
    return password;
}

}  // namespace perivane
