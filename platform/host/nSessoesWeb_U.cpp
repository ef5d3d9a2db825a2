#include "nSessoesWeb_U.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/values/nLog_U.h"

namespace host {

namespace {

constexpr std::size_t kBytesToken = 32;

std::string HexSessao(const unsigned char* bytes, std::size_t tamanho) {
  std::string texto(tamanho * 2 + 1, '\0');
  sodium_bin2hex(texto.data(), texto.size(), bytes, tamanho);
  texto.pop_back();
  return texto;
}

std::string ChaveDoToken(std::string_view token) {
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr, 0);
  return HexSessao(hash, sizeof hash);
}

}  // namespace

std::string GerarTokenAleatorio() {
  if (sodium_init() < 0) throw std::runtime_error("Não foi possível iniciar a biblioteca de criptografia");
  unsigned char bytes[kBytesToken];
  randombytes_buf(bytes, sizeof bytes);
  std::string token = HexSessao(bytes, sizeof bytes);
  sodium_memzero(bytes, sizeof bytes);
  return token;
}

bool TokensIguais(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

TnSessaoWeb::TnSessaoWeb(std::string token, TnUsuarioWeb usuario, std::unique_ptr<fw::TnContextoHost> contexto,
                         TnAoEncerrarContexto aoEncerrar)
    : token_(std::move(token)),
      csrf_(GerarTokenAleatorio()),
      usuario_(std::move(usuario)),
      contexto_(std::move(contexto)),
      aoEncerrar_(std::move(aoEncerrar)) {
  if (!contexto_) throw std::invalid_argument("Sessão sem contexto");
}

// Module instances may reach their context while they end.
std::string TnSessaoWeb::TextoSelecao() const {
  std::lock_guard trava(mutexSelecao_);
  return textoSelecao_;
}

void TnSessaoWeb::DefinirTextoSelecao(std::string texto) {
  std::lock_guard trava(mutexSelecao_);
  textoSelecao_ = std::move(texto);
}

TnSessaoWeb::~TnSessaoWeb() {
  fw::TnEscopoContexto escopo(*contexto_);
  if (aoEncerrar_) {
    try {
      aoEncerrar_(*contexto_);
    } catch (const std::exception& e) {
      fw::LogarExcecao("TnSessaoWeb", e);
    } catch (...) {
      fw::Logar(fw::TnNivelLog::Erro, "TnSessaoWeb", "Erro desconhecido ao encerrar o contexto");
    }
  }
  contexto_.reset();
}

TnSessoesWeb::TnSessoesWeb(std::chrono::steady_clock::duration ociosidade, TnRelogioWeb relogio,
                           TnAoEncerrarContexto aoEncerrar)
    : TnSessoesWeb(TnRegrasSessoes{.ociosidade = ociosidade}, std::move(relogio), std::move(aoEncerrar)) {}

TnSessoesWeb::TnSessoesWeb(TnRegrasSessoes regras, TnRelogioWeb relogio, TnAoEncerrarContexto aoEncerrar)
    : regras_(regras), relogio_(std::move(relogio)), aoEncerrar_(std::move(aoEncerrar)) {}

// Contexts end outside the lock: ending one may take its time.
TnSessoesWeb::~TnSessoesWeb() {
  std::map<std::string, std::shared_ptr<TnSessaoWeb>> restantes;
  {
    std::lock_guard trava(trava_);
    restantes.swap(sessoes_);
  }
}

std::chrono::steady_clock::time_point TnSessoesWeb::Agora() const {
  return relogio_ ? relogio_() : std::chrono::steady_clock::now();
}

bool TnSessoesWeb::Expirada(const TnSessaoWeb& sessao, std::chrono::steady_clock::time_point agora) const {
  return agora - sessao.ultimoUso_ > regras_.ociosidade || agora - sessao.criada_ > regras_.duracaoMaxima;
}

// The user's sessions past the cap end, oldest first, outside the lock.
TnSessoesWeb::TnNovaSessao TnSessoesWeb::Criar(TnUsuarioWeb usuario, std::unique_ptr<fw::TnContextoHost> contexto) {
  std::string token = GerarTokenAleatorio();
  const int codigo = usuario.codigo;
  auto sessao = std::make_shared<TnSessaoWeb>(token, std::move(usuario), std::move(contexto), aoEncerrar_);
  std::vector<std::shared_ptr<TnSessaoWeb>> encerradas;
  std::lock_guard trava(trava_);
  const auto agora = Agora();
  sessao->criada_ = sessao->ultimoUso_ = sessao->verificada_ = agora;
  sessao->ordem_ = ++criadas_;
  std::vector<decltype(sessoes_)::iterator> doUsuario;
  for (auto it = sessoes_.begin(); it != sessoes_.end(); ++it)
    if (it->second->Usuario().codigo == codigo) doUsuario.push_back(it);
  std::sort(doUsuario.begin(), doUsuario.end(),
            [](const auto& a, const auto& b) { return a->second->ordem_ < b->second->ordem_; });
  const size_t manter = regras_.maxPorUsuario > 0 ? regras_.maxPorUsuario - 1 : 0;
  for (size_t i = 0; i + manter < doUsuario.size(); ++i) {
    encerradas.push_back(std::move(doUsuario[i]->second));
    sessoes_.erase(doUsuario[i]);
  }
  sessoes_[ChaveDoToken(token)] = sessao;
  return {sessao, std::move(token), encerradas.size()};
}

std::shared_ptr<TnSessaoWeb> TnSessoesWeb::Encontrar(std::string_view token) {
  if (token.empty()) return nullptr;
  std::shared_ptr<TnSessaoWeb> ociosa;  // ends after the lock is released
  std::lock_guard trava(trava_);
  auto it = sessoes_.find(ChaveDoToken(token));
  if (it == sessoes_.end() || !it->second->ConfereToken(token)) return nullptr;
  const auto agora = Agora();
  if (Expirada(*it->second, agora)) {
    ociosa = std::move(it->second);
    sessoes_.erase(it);
    return nullptr;
  }
  it->second->ultimoUso_ = agora;
  return it->second;
}

void TnSessoesWeb::Tocar(TnSessaoWeb& sessao) {
  std::lock_guard trava(trava_);
  sessao.ultimoUso_ = Agora();
}

bool TnSessoesWeb::Encerrar(std::string_view token) {
  std::shared_ptr<TnSessaoWeb> encerrada;
  std::lock_guard trava(trava_);
  auto it = sessoes_.find(ChaveDoToken(token));
  if (it == sessoes_.end() || !it->second->ConfereToken(token)) return false;
  encerrada = std::move(it->second);
  sessoes_.erase(it);
  return true;
}

size_t TnSessoesWeb::EncerrarDoUsuario(int codigoUsuario) {
  std::vector<std::shared_ptr<TnSessaoWeb>> encerradas;
  {
    std::lock_guard trava(trava_);
    for (auto it = sessoes_.begin(); it != sessoes_.end();) {
      if (it->second->Usuario().codigo == codigoUsuario) {
        encerradas.push_back(std::move(it->second));
        it = sessoes_.erase(it);
      } else {
        ++it;
      }
    }
  }
  return encerradas.size();
}

size_t TnSessoesWeb::RemoverOciosas() {
  std::vector<std::shared_ptr<TnSessaoWeb>> ociosas;
  {
    std::lock_guard trava(trava_);
    const auto agora = Agora();
    for (auto it = sessoes_.begin(); it != sessoes_.end();) {
      if (Expirada(*it->second, agora)) {
        ociosas.push_back(std::move(it->second));
        it = sessoes_.erase(it);
      } else {
        ++it;
      }
    }
  }
  return ociosas.size();
}

size_t TnSessoesWeb::Quantidade() const {
  std::lock_guard trava(trava_);
  return sessoes_.size();
}

size_t TnSessoesWeb::QuantidadeDoUsuario(int codigoUsuario) const {
  std::lock_guard trava(trava_);
  return static_cast<size_t>(std::count_if(sessoes_.begin(), sessoes_.end(), [codigoUsuario](const auto& par) {
    return par.second->Usuario().codigo == codigoUsuario;
  }));
}

bool TnSessoesWeb::VerificacaoDevida(TnSessaoWeb& sessao, std::chrono::steady_clock::duration intervalo) {
  std::lock_guard trava(trava_);
  const auto agora = Agora();
  if (agora - sessao.verificada_ < intervalo) return false;
  sessao.verificada_ = agora;
  return true;
}

}  // namespace host
