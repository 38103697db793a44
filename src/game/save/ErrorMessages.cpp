/*
 * Composes the HTML that the error panel displays. Each message joins fixed Japanese wording with
 * what is known about the failure: a code, the free space, the date of the backup or the
 * particulars of a statement. The fixed wording carries its own `<br>` tags and must reach the
 * panel as markup, so `meta_to_escape` is applied only to the parts of a failed statement.
 */
#include "game/save/ErrorMessages.h"

#include "game/common/MyUtil.h"

#include <chrono>
#include <ctime>

namespace game {
namespace {

using std::to_string;

constexpr const char* restartSteps = "の読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>"
                                     "<br> 【手順その１】<br>アプリを再起動してください。<br>"
                                     "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
                                     "端末の電源を再起動し、アプリを起動してください。<br>";

std::string errorCode(int code) { return "<br> エラーコード：" + to_string(code) + "\u3000"; }

std::string spaceLeft(std::uint64_t bytes) { return "<br>残容量：" + MyUtil::numberFormat(double(bytes)) + " byte"; }

} // namespace

std::string errorMessage::tooLittleSpace(std::uint64_t freeBytes) {
  return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string errorMessage::writeFailed(std::uint64_t freeBytes) {
  return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
         spaceLeft(freeBytes);
}

std::string errorMessage::masterUnreadable(int code) { return errorCode(code) + "マスターデータ" + restartSteps; }

std::string errorMessage::saveUnreadable(int code, const std::filesystem::path& backup) {
  return errorCode(code) + "\tセーブデータ" + restartSteps +
         "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>バックアップデータを使用します。<br>"
         "バックアップデータを使用するボタンを押してください。<br>バックアップは  【" +
         fileDateToString(backup) +
         "】 までのデータになります。以降のデータは消失します。<br>"
         "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

std::string errorMessage::statementFailed(const std::string& sql, const Parameters& parameters,
                                          const DatabaseError& error) {
  const std::string rule = "<br>-------------------<br>";
  std::string html = "SQLエラー" + rule + meta_to_escape(sql) + " " + rule;
  // Parameters, result code, short name and description are escaped one at a time, so that the
  // `<br>` put before each stays markup.
  for (const std::string& line :
       {errArrString(parameters), to_string(error.number), error.message(), std::string(error.what())})
    html += "<br>" + meta_to_escape(line);
  return html;
}

std::string fileDateToString(const std::filesystem::path& file) {
  using namespace std::chrono;
  std::error_code error;
  const auto changed = std::filesystem::last_write_time(file, error);
  // The overload with an error code does not throw, so `saveUnreadable` can build its text even
  // when there is no backup.
  if (error) return "なし";
  // The file clock has an epoch of its own, so the time is moved to the system clock before it
  // becomes a `time_t`.
  const std::time_t time = system_clock::to_time_t(floor<seconds>(file_clock::to_sys(changed)));
  std::tm local{};
  localtime_r(&time, &local);
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 read 2024年1月. Nothing is padded
  // with zeros.
  return to_string(local.tm_year + 1900) + "年" + to_string(local.tm_mon + 1) + "月" + to_string(local.tm_mday) +
         "日 " + to_string(local.tm_hour) + "時" + to_string(local.tm_min) + "分" + to_string(local.tm_sec) + "秒";
}

std::string meta_to_escape(const std::string& text) {
  static const std::map<char, std::string> entities{
      {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&#039;"}, {'<', "&lt;"}, {'>', "&gt;"}};
  std::string escaped;
  // Works from the source text, so the `&` of an entity just added is not escaped again: `a<b&c`
  // becomes `a&lt;b&amp;c`.
  for (const char letter : text) escaped += entities.contains(letter) ? entities.at(letter) : std::string(1, letter);
  return escaped;
}

std::string errArrString(const Parameters& parameters) {
  if (parameters.empty()) return "null";
  std::string text;
  // Two parameters with the texts 5 and x give `[0]=5, [1]=x, `.
  for (size_t i = 0; i < parameters.size(); ++i) text += "[" + to_string(i) + "]=" + parameters[i].toText() + ", ";
  return text;
}

} // namespace game
