/*
 * Keeps failure counts in two maps under one mutex, one keyed by name and address together, the
 * other by address alone, and turns each count into a moment until which Espera reports a wait.
 * The caller asks Espera before it checks a password, then reports the outcome with Falhou or
 * Entrou. Falhou raises the counts through Contar, which calls AbrirEspaco before a new key goes
 * in. Espera only reads the maps, so asking never lengthens a wait.
 */
#include "nTentativasEntrada_U.h"

#include <algorithm>

#include "platform/framework/values/nTexto_U.h"

namespace host {

namespace {

using Relogio = std::chrono::steady_clock;

// Longer names are no user's anyway; the key keeps the bound of the memory.
constexpr std::size_t kTamanhoMaximoChave = 256;

std::string Chave(std::string_view texto) { return fw::EmMinusculas(texto.substr(0, kTamanhoMaximoChave)); }

std::chrono::seconds SegundosAte(Relogio::time_point agora, Relogio::time_point fim) {
  if (fim <= agora) return std::chrono::seconds(0);
  // Rounded up, so 0.2 s left reads as 1 s; rounded down to zero it would pass for no wait in
  // TnEsperaEntrada's bool.
  return std::chrono::ceil<std::chrono::seconds>(fim - agora);
}

std::chrono::seconds EsperaDaFalha(int falhas, const TnLimiteFalhas& limite) {
  if (falhas <= limite.livres) return std::chrono::seconds(0);
  // With 3 free failures and a first wait of 1 s, the 6th failure gives 2 doublings, so 4 s. The
  // cap of 30 keeps the shift in range however many failures pile up; esperaMaxima then limits the
  // result.
  const int dobras = std::min(falhas - limite.livres - 1, 30);
  const auto espera = std::chrono::duration_cast<std::chrono::seconds>(limite.esperaInicial * (1LL << dobras));
  return std::min(espera, limite.esperaMaxima);
}

TnEsperaEntrada MaiorEspera(const TnEsperaEntrada& a, const TnEsperaEntrada& b) {
  // A lock outranks a plain wait even when the wait is longer; the times are compared only between
  // two of the same kind.
  if (a.bloqueado != b.bloqueado) return a.bloqueado ? a : b;
  return a.restante >= b.restante ? a : b;
}

}  // namespace

TnTentativasEntrada::TnTentativasEntrada(TnRegrasTentativas regras, TnRelogioTentativas relogio)
    : regras_(regras), relogio_(std::move(relogio)) {}

Relogio::time_point TnTentativasEntrada::Agora() const { return relogio_ ? relogio_() : Relogio::now(); }

TnEsperaEntrada TnTentativasEntrada::EsperaDe(const TnMapa& mapa, std::string_view chave,
                                             Relogio::time_point agora) const {
  auto it = mapa.find(chave);
  if (it == mapa.end() || it->second.liberado <= agora) return {};
  return {SegundosAte(agora, it->second.liberado), it->second.bloqueado};
}

// A name's failures count from each address apart: guesses from one place
// do not lock the name out of another.
std::string TnTentativasEntrada::ChavePar(std::string_view usuario, std::string_view endereco) {
  // Without the newline, name "ab" at address "c" and name "a" at address "bc" would share one
  // count.
  return Chave(usuario) + '\n' + Chave(endereco);
}

TnEsperaEntrada TnTentativasEntrada::Espera(std::string_view usuario, std::string_view endereco) {
  const auto agora = Agora();
  std::lock_guard trava(trava_);
  TnEsperaEntrada espera;
  if (!usuario.empty()) espera = EsperaDe(pares_, ChavePar(usuario, endereco), agora);
  if (!endereco.empty()) espera = MaiorEspera(espera, EsperaDe(enderecos_, Chave(endereco), agora));
  return espera;
}

// Forgotten once as long has passed since it was let try again; a lock
// that ends while failures go on locks again at the next one.
TnTentativasEntrada::TnRegistro& TnTentativasEntrada::Contar(TnMapa& mapa, std::string_view chave,
                                                           const TnLimiteFalhas& limite, Relogio::time_point agora) {
  auto it = mapa.find(chave);
  if (it == mapa.end()) {
    // Room is made before the insert, so the entry dropped from a full map is an old one and not
    // the one about to be counted.
    AbrirEspaco(mapa, agora);
    it = mapa.emplace(std::string(chave), TnRegistro{}).first;
  }
  TnRegistro& registro = it->second;
  if (agora - registro.liberado > regras_.esquecimento) registro = TnRegistro{};
  ++registro.falhas;
  registro.ultima = agora;
  registro.bloqueado = registro.falhas >= limite.bloqueio;
  registro.liberado = agora + (registro.bloqueado ? limite.duracaoBloqueio : EsperaDaFalha(registro.falhas, limite));
  return registro;
}

// Forgotten entries go first, then the one whose last failure is oldest.
void TnTentativasEntrada::AbrirEspaco(TnMapa& mapa, Relogio::time_point agora) {
  if (mapa.size() < regras_.maxRegistros) return;
  std::erase_if(mapa, [&](const auto& par) { return agora - par.second.liberado > regras_.esquecimento; });
  // The empty check covers a maxRegistros of zero: min_element would then give end(), which erase
  // cannot take.
  if (mapa.size() < regras_.maxRegistros || mapa.empty()) return;
  mapa.erase(std::min_element(mapa.begin(), mapa.end(), [](const auto& a, const auto& b) {
    return a.second.ultima < b.second.ultima;
  }));
}

TnTentativasEntrada::TnFalha TnTentativasEntrada::Falhou(std::string_view usuario, std::string_view endereco) {
  const auto agora = Agora();
  std::lock_guard trava(trava_);
  TnFalha falha;
  if (!usuario.empty()) {
    const TnRegistro& r = Contar(pares_, ChavePar(usuario, endereco), regras_.porUsuario, agora);
    falha.falhasUsuario = r.falhas;
    falha.espera = {SegundosAte(agora, r.liberado), r.bloqueado};
  }
  if (!endereco.empty()) {
    const TnRegistro& r = Contar(enderecos_, Chave(endereco), regras_.porEndereco, agora);
    falha.falhasEndereco = r.falhas;
    falha.espera = MaiorEspera(falha.espera, {SegundosAte(agora, r.liberado), r.bloqueado});
  }
  return falha;
}

void TnTentativasEntrada::Entrou(std::string_view usuario, std::string_view endereco) {
  std::lock_guard trava(trava_);
  if (auto it = pares_.find(ChavePar(usuario, endereco)); it != pares_.end()) pares_.erase(it);
}

std::size_t TnTentativasEntrada::Registros() const {
  std::lock_guard trava(trava_);
  return pares_.size() + enderecos_.size();
}

}  // namespace host
