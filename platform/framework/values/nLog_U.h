#pragma once
// The process log: one file for everything from its level up, and standard
// error from a higher level so that a person at the terminal sees warnings
// and errors only. Secrets are masked before a line is written anywhere, and
// every line stays one line of bounded length whatever texts from outside
// (a sign-in name, a request's path) it quotes.
#include <cstddef>
#include <exception>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace fw {

enum class TnNivelLog { Debug, Info, Aviso, Erro };

struct TnConfigLog {
  std::filesystem::path arquivo;                   // empty: no log file
  TnNivelLog nivelArquivo = TnNivelLog::Info;
  TnNivelLog nivelConsole = TnNivelLog::Aviso;
  std::ostream* console = nullptr;                 // nullptr: standard error
};

// The settings a process starts with: the file from TAVIREL_LOG, else
// <working dir>/data/tavirel.log; warnings and errors on standard error.
TnConfigLog ConfigLogPadrao();
// Replaces the settings; the file (and its folder) is opened on the next line.
// A file that cannot be opened is reported once on the console and skipped.
void ConfigurarLog(const TnConfigLog& config);
TnConfigLog ConfigLogAtual();

// The system's log call: an information line.
void Logar(std::string_view sender, std::string_view texto);
void Logar(TnNivelLog nivel, std::string_view sender, std::string_view texto);
void LogDebug(std::string_view sender, std::string_view texto);
// Whether a line of this level would be written anywhere (callers skip
// building long texts, such as event XML, when it would not).
bool EhLogar(TnNivelLog nivel = TnNivelLog::Debug);

// An exception caught and not raised again: "Try Except Vazio | Erro: " and
// the message; the file line also gets " | Stack: " and the current stack.
void LogarExcecao(std::string_view sender, std::string_view mensagem);
void LogarExcecao(std::string_view sender, const std::exception& erro);
std::string TextoExcecaoVazia(std::string_view mensagem);
// The calling thread's stack, one frame a line.
std::string PegarStackAtual();

// The longest text a log line carries after its level and sender.
inline constexpr std::size_t kTamanhoMaximoLinhaLog = 8192;

// The text as it may stand in one log line: line breaks, tabs and every other
// control character (C0, DEL, C1, the Unicode line and paragraph separators)
// written as \n, \r, \t, \xHH or \uHHHH, bytes that are no UTF-8 as \xHH, and
// the whole cut after `maximo` bytes (never inside a character) with
// " [+N bytes cortados]". Applied twice, it changes nothing more.
std::string TextoParaLog(std::string_view texto, std::size_t maximo = kTamanhoMaximoLinhaLog);

// The text with the values of secret-looking keys ("senha=", "password:",
// "token", "secret", "key", ...) and the password of URIs
// (postgresql://user:pass@host) replaced by "***".
std::string MascararSegredos(std::string_view texto);

}  // namespace fw
