#pragma once
#include <optional>
#include <string>
#include <string_view>

struct SaveState;

// The save file's serializer and cipher. The stored text is Base64 of the two-key Triple DES (ECB, PKCS#7)
// ciphertext of the UTF-8 bytes of the record's XML; the key is the MD5 of the build's pass phrase, which
// lives only inside Helper.cpp and is never logged.
class Helper {
public:
    Helper() = delete;

    // UTF-8 text in, Base64 out (12 characters for the empty text: one block of padding).
    static std::string Encrypt(std::string_view text);

    // No value, with an error line naming the failed step, when the text is not strict Base64, does not
    // decipher (wrong length, bad padding) or is not UTF-8. Nothing of the text itself is logged.
    static std::optional<std::string> Decrypt(std::string_view text);

    // The XML text of a record, and the record a text describes (SaveStateXml's form). Defined for SaveState.
    template <class T>
    static std::string Serialize(const T& value);
    // No value, with an error line, when the text is not a readable record; never throws. skippedParts,
    // when given, receives the number of parts the reader skipped with a warning.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text, int* skippedParts = nullptr);
};

template <>
std::string Helper::Serialize<SaveState>(const SaveState& value);
template <>
std::optional<SaveState> Helper::Deserialize<SaveState>(std::string_view text, int* skippedParts);
