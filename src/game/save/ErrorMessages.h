#pragma once

#include "game/save/Connection.h"

namespace game {

/// What the error panel can say, as HTML.
namespace errorMessage {
inline constexpr const char* masterMissing = "マスターデータが存在しません";
inline constexpr const char* useBackupButton = "バックアップデータを使う";
inline constexpr const char* recovered = "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* notRecovered = "バックアップデータから復旧できませんでした。";
inline constexpr const char* missingFromCard =
    "SDカードにセーブデータがありません。<br>バックアップデータをSDカードにコピーできます。";

std::string tooLittleSpace(std::uint64_t freeBytes);
std::string writeFailed(std::uint64_t freeBytes);
std::string masterUnreadable(int code);
std::string saveUnreadable(int code, const std::filesystem::path& backup);
std::string statementFailed(const std::string& sql, const Parameters& parameters, const DatabaseError& error);
} // namespace errorMessage

/// When the file was last changed, in local time; "なし" if there is no such file.
std::string fileDateToString(const std::filesystem::path& file);
/// Makes a text safe to put into HTML.
std::string meta_to_escape(const std::string& text);
std::string errArrString(const Parameters& parameters);

} // namespace game
