#include "nLog_U.h"
#include "nArquivoProtegido_U.h"
#include "nTexto_U.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>

namespace fw {

namespace {

constexpr std::string_view kMascara = "***";

// ---------------------------------------------------------------- masking

bool EhCaractereNome(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool EhEspaco(char c) { return c == ' ' || c == '\t'; }

// Over-masking a harmless value is cheaper than leaking a secret, so any
// name containing one of these words counts.
bool NomeSecreto(std::string_view nome) {
  static constexpr std::array<std::string_view, 9> kPalavras = {
      "senha", "password", "passwd", "pwd", "token", "secret", "key", "credential", "authorization"};
  const std::string baixo = EmMinusculas(nome);
  return std::any_of(kPalavras.begin(), kPalavras.end(),
                     [&](std::string_view p) { return baixo.find(p) != std::string::npos; });
}

bool FimValorSimples(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == ';' || c == '&' || c == ',' ||
         c == ')' || c == '}' || c == ']' || c == '"' || c == '\'' || c == '<';
}

size_t FimPalavra(std::string_view t, size_t i) {
  while (i < t.size() && !FimValorSimples(t[i])) ++i;
  return i;
}

size_t PularEspacos(std::string_view t, size_t i) {
  while (i < t.size() && EhEspaco(t[i])) ++i;
  return i;
}

// End of a quoted value starting after its opening quote (backslash escapes
// skipped); the position of the closing quote, or the text's end.
size_t FimValorAspas(std::string_view t, size_t i, char aspas) {
  while (i < t.size() && t[i] != aspas) i += (t[i] == '\\') ? 2 : 1;
  return std::min(i, t.size());
}

// The value range [inicio, fim) of a secret name that ends at `j`, or an
// empty range when no value follows. `abreTag` tells the name followed '<'.
std::pair<size_t, size_t> ValorDoSegredo(std::string_view t, size_t j, bool abreTag) {
  if (abreTag && j < t.size() && t[j] == '>') {
    size_t fim = t.find('<', j + 1);
    return {j + 1, fim == std::string_view::npos ? t.size() : fim};
  }
  size_t k = j;
  if (k < t.size() && (t[k] == '"' || t[k] == '\'')) ++k;  // closing quote of a JSON key
  k = PularEspacos(t, k);
  if (k >= t.size() || (t[k] != '=' && t[k] != ':')) return {j, j};
  if (t.substr(k, 3) == "://") return {j, j};
  k = PularEspacos(t, k + 1);
  if (k < t.size() && (t[k] == '"' || t[k] == '\'')) return {k + 1, FimValorAspas(t, k + 1, t[k])};
  size_t fim = FimPalavra(t, k);
  const std::string palavra = EmMinusculas(t.substr(k, fim - k));
  if (palavra == "bearer" || palavra == "basic") {
    size_t credencial = PularEspacos(t, fim);
    return {credencial, FimPalavra(t, credencial)};
  }
  return {k, fim};
}

std::string MascararPares(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  size_t i = 0;
  while (i < t.size()) {
    if (!EhCaractereNome(t[i])) {
      r += t[i++];
      continue;
    }
    size_t j = i;
    while (j < t.size() && EhCaractereNome(t[j])) ++j;
    if (!NomeSecreto(t.substr(i, j - i))) {
      r.append(t.substr(i, j - i));
      i = j;
      continue;
    }
    auto [inicio, fim] = ValorDoSegredo(t, j, i > 0 && t[i - 1] == '<');
    if (fim <= inicio) {
      r.append(t.substr(i, j - i));
      i = j;
      continue;
    }
    r.append(t.substr(i, inicio - i));
    r.append(kMascara);
    i = fim;
  }
  return r;
}

// scheme://user:password@host -> scheme://user:***@host
std::string MascararUris(std::string_view t) {
  std::string r;
  size_t i = 0;
  for (size_t p = t.find("://"); p != std::string_view::npos; p = t.find("://", p + 3)) {
    const size_t inicio = p + 3;
    size_t fim = inicio;
    while (fim < t.size() && !std::isspace(static_cast<unsigned char>(t[fim])) &&
           std::string_view("/?#\"'").find(t[fim]) == std::string_view::npos)
      ++fim;
    const std::string_view autoridade = t.substr(inicio, fim - inicio);
    const size_t arroba = autoridade.rfind('@');
    if (arroba == std::string_view::npos) continue;
    const size_t doisPontos = autoridade.substr(0, arroba).find(':');
    if (doisPontos == std::string_view::npos || doisPontos + 1 == arroba) continue;
    r.append(t.substr(i, inicio + doisPontos + 1 - i));
    r.append(kMascara);
    i = inicio + arroba;
  }
  r.append(t.substr(i));
  return r;
}

// -----BEGIN X----- ... -----END X----- (keys and certificates)
std::string MascararPem(std::string_view t) {
  constexpr std::string_view kInicio = "-----BEGIN ";
  constexpr std::string_view kFim = "-----END ";
  std::string r;
  size_t i = 0;
  for (size_t b = t.find(kInicio); b != std::string_view::npos; b = t.find(kInicio, i)) {
    size_t corpo = t.find("-----", b + kInicio.size());
    if (corpo == std::string_view::npos) break;
    corpo += 5;
    size_t e = t.find(kFim, corpo);
    r.append(t.substr(i, corpo - i));
    r.append(kMascara);
    i = (e == std::string_view::npos) ? t.size() : e;
  }
  r.append(t.substr(i));
  return r;
}

// ---------------------------------------------------------------- one line

constexpr std::size_t kReservaCorte = 40;  // room for the cut's note

// The code point of the UTF-8 character at t[i] and its length in bytes;
// length 0 for bytes that are no UTF-8 (a stray continuation, an overlong
// form, a surrogate, beyond U+10FFFF, cut short).
std::size_t LerCaractereUTF8(std::string_view t, std::size_t i, char32_t& codigo) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned char b = byte(i);
  std::size_t tamanho;
  char32_t minimo;
  if (b >= 0xC2 && b <= 0xDF) {
    tamanho = 2, minimo = 0x80, codigo = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    tamanho = 3, minimo = 0x800, codigo = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    tamanho = 4, minimo = 0x10000, codigo = b & 0x07;
  } else {
    return 0;
  }
  if (i + tamanho > t.size()) return 0;
  for (std::size_t k = 1; k < tamanho; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    codigo = (codigo << 6) | (byte(i + k) & 0x3F);
  }
  if (codigo < minimo || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return 0;
  return tamanho;
}

std::string Hexa(unsigned valor, int digitos) {
  char texto[8];
  std::snprintf(texto, sizeof texto, "%0*X", digitos, valor);
  return texto;
}

// What stands for the piece of text at t[i] in a log line; `consumidos` its bytes.
std::string PedacoParaLog(std::string_view t, std::size_t i, std::size_t& consumidos) {
  const auto b = static_cast<unsigned char>(t[i]);
  consumidos = 1;
  if (b == '\n') return "\\n";
  if (b == '\r') return "\\r";
  if (b == '\t') return "\\t";
  if (b < 0x20 || b == 0x7F) return "\\x" + Hexa(b, 2);
  if (b < 0x80) return std::string(1, static_cast<char>(b));
  char32_t codigo = 0;
  const std::size_t tamanho = LerCaractereUTF8(t, i, codigo);
  if (tamanho == 0) return "\\x" + Hexa(b, 2);
  consumidos = tamanho;
  if (codigo <= 0x9F || codigo == 0x2028 || codigo == 0x2029) return "\\u" + Hexa(codigo, 4);
  return std::string(t.substr(i, tamanho));
}

// ---------------------------------------------------------------- writing

std::string_view NomeNivel(TnNivelLog nivel) {
  switch (nivel) {
    case TnNivelLog::Debug: return "DEBUG";
    case TnNivelLog::Info: return "INFO";
    case TnNivelLog::Aviso: return "AVISO";
    case TnNivelLog::Erro: return "ERRO";
  }
  return "?";
}

std::string CarimboHora() {
  const auto agora = std::chrono::system_clock::now();
  const std::time_t segundos = std::chrono::system_clock::to_time_t(agora);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(agora.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&segundos, &local);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &local);
  char completo[40];
  std::snprintf(completo, sizeof completo, "%s.%03d", texto, static_cast<int>(ms.count()));
  return completo;
}

// Masked first: escaping would hide where a secret value ends.
std::string Corpo(TnNivelLog nivel, std::string_view sender, std::string_view texto) {
  std::string linha = "[" + std::string(NomeNivel(nivel)) + "] ";
  if (!sender.empty()) linha.append(sender).append(" | ");
  linha.append(texto);
  return TextoParaLog(MascararSegredos(linha));
}

class TnLog {
 public:
  static TnLog& Instancia() {
    static TnLog log;
    return log;
  }

  void Configurar(const TnConfigLog& config) {
    std::lock_guard trava(mutex_);
    config_ = config;
    arquivo_.reset();
    tentouAbrir_ = false;
  }

  TnConfigLog Config() {
    std::lock_guard trava(mutex_);
    return config_;
  }

  bool Escreve(TnNivelLog nivel) {
    std::lock_guard trava(mutex_);
    return EscreveArquivo(nivel) || nivel >= config_.nivelConsole;
  }

  void Escrever(TnNivelLog nivel, std::string_view sender, std::string_view texto,
                std::string_view detalheArquivo) {
    std::lock_guard trava(mutex_);
    const bool arquivo = EscreveArquivo(nivel);
    const bool console = nivel >= config_.nivelConsole;
    if (!arquivo && !console) return;
    const std::string corpo = Corpo(nivel, sender, texto);
    if (arquivo && Aberto()) {
      std::string linha = CarimboHora() + ' ' + corpo;
      if (!detalheArquivo.empty()) linha += MascararSegredos(detalheArquivo);
      arquivo_->Escrever(linha + '\n');
    }
    if (console) Console() << corpo << '\n' << std::flush;
  }

 private:
  TnLog() : config_(ConfigLogPadrao()) {}

  bool EscreveArquivo(TnNivelLog nivel) const {
    return !config_.arquivo.empty() && nivel >= config_.nivelArquivo;
  }

  std::ostream& Console() { return config_.console ? *config_.console : std::cerr; }

  // Opens the file on first use; a failure is said once and logging goes on
  // on the console only.
  bool Aberto() {
    if (arquivo_) return true;
    if (tentouAbrir_) return false;
    tentouAbrir_ = true;
    std::error_code erro;
    if (config_.arquivo.has_parent_path())
      std::filesystem::create_directories(config_.arquivo.parent_path(), erro);
    // The owner's alone (0600), never written through a link planted there.
    try {
      arquivo_ = std::make_unique<TnArquivoAnexado>(config_.arquivo);
    } catch (const std::exception&) {
      Console() << "[AVISO] Log | Não foi possível abrir o arquivo de log " << config_.arquivo.string()
                << '\n';
      return false;
    }
    return true;
  }

  std::mutex mutex_;
  TnConfigLog config_;
  std::unique_ptr<TnArquivoAnexado> arquivo_;
  bool tentouAbrir_ = false;
};

std::string Demangle(const char* simbolo) {
  // "lib.so(_ZN2fw5LogarEv+0x1c) [0x7f...]": the mangled name sits between
  // '(' and '+'.
  std::string_view s(simbolo);
  const size_t abre = s.find('('), mais = s.find('+', abre == std::string_view::npos ? 0 : abre);
  if (abre == std::string_view::npos || mais == std::string_view::npos || mais == abre + 1)
    return std::string(s);
  const std::string nome(s.substr(abre + 1, mais - abre - 1));
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> legivel(
      abi::__cxa_demangle(nome.c_str(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !legivel) return std::string(s);
  return std::string(s.substr(0, abre + 1)) + legivel.get() + std::string(s.substr(mais));
}

}  // namespace

TnConfigLog ConfigLogPadrao() {
  TnConfigLog config;
  if (const char* env = std::getenv("TAVIREL_LOG"); env && *env)
    config.arquivo = env;
  else
    config.arquivo = std::filesystem::path("data") / "tavirel.log";
  // Absolute now, so that a later change of folder does not move the log.
  std::error_code erro;
  if (auto absoluto = std::filesystem::absolute(config.arquivo, erro); !erro) config.arquivo = absoluto;
  return config;
}

void ConfigurarLog(const TnConfigLog& config) { TnLog::Instancia().Configurar(config); }
TnConfigLog ConfigLogAtual() { return TnLog::Instancia().Config(); }

void Logar(std::string_view sender, std::string_view texto) { Logar(TnNivelLog::Info, sender, texto); }

void Logar(TnNivelLog nivel, std::string_view sender, std::string_view texto) {
  TnLog::Instancia().Escrever(nivel, sender, texto, {});
}

void LogDebug(std::string_view sender, std::string_view texto) {
  Logar(TnNivelLog::Debug, sender, texto);
}

bool EhLogar(TnNivelLog nivel) { return TnLog::Instancia().Escreve(nivel); }

std::string TextoExcecaoVazia(std::string_view mensagem) {
  return "Try Except Vazio | Erro: " + std::string(mensagem);
}

// The stack goes to the file only: a person at the terminal gets the message.
void LogarExcecao(std::string_view sender, std::string_view mensagem) {
  if (!EhLogar(TnNivelLog::Aviso)) return;
  TnLog::Instancia().Escrever(TnNivelLog::Aviso, sender, TextoExcecaoVazia(mensagem),
                              " | Stack: " + PegarStackAtual());
}

void LogarExcecao(std::string_view sender, const std::exception& erro) {
  LogarExcecao(sender, std::string_view(erro.what()));
}

std::string PegarStackAtual() {
  std::array<void*, 64> quadros{};
  const int n = backtrace(quadros.data(), static_cast<int>(quadros.size()));
  std::unique_ptr<char*, decltype(&std::free)> simbolos(backtrace_symbols(quadros.data(), n),
                                                        &std::free);
  std::string pilha;
  for (int i = 1; i < n && simbolos; ++i) {  // frame 0 is this function
    if (!pilha.empty()) pilha += '\n';
    pilha += Demangle(simbolos.get()[i]);
  }
  return pilha;
}

// Pieces are added while they fit; past `maximo` the text goes back to the
// last piece that left room for the note, so that a cut line keeps its bound.
std::string TextoParaLog(std::string_view texto, std::size_t maximo) {
  const std::size_t limite = maximo - std::min(kReservaCorte, maximo / 2);
  std::string linha;
  linha.reserve(std::min(texto.size(), maximo));
  std::size_t corteLinha = 0, corteTexto = 0;
  for (std::size_t i = 0; i < texto.size();) {
    std::size_t consumidos = 0;
    const std::string pedaco = PedacoParaLog(texto, i, consumidos);
    if (linha.size() + pedaco.size() > maximo) {
      linha.resize(corteLinha);
      return linha + " [+" + std::to_string(texto.size() - corteTexto) + " bytes cortados]";
    }
    linha += pedaco;
    i += consumidos;
    if (linha.size() <= limite) corteLinha = linha.size(), corteTexto = i;
  }
  return linha;
}

std::string MascararSegredos(std::string_view texto) {
  return MascararPares(MascararUris(MascararPem(texto)));
}

}  // namespace fw
