/*
 * Holds a screen's cards, alerts and badge columns and lets a face reach them knowing only the
 * screen's address. Constructing a TnCartoesTela enters it in one map shared by the process and
 * destroying it takes it out, so CartoesDaTela and the holder's lifetime go together. The map
 * stores plain pointers and owns neither the screen nor the holder.
 */
#include "nCartoes_U.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {

// The map is built on first use, so a holder constructed during static initialisation still finds
// it ready.
std::map<const void*, TnCartoesTela*>& Registro() {
  static std::map<const void*, TnCartoesTela*> registro;
  return registro;
}

}  // namespace

// A second holder for the same screen takes over the entry of the first.
TnCartoesTela::TnCartoesTela(const void* tela) : tela_(tela) { Registro()[tela_] = this; }

TnCartoesTela::~TnCartoesTela() {
  auto it = Registro().find(tela_);
  // Only the holder still registered removes the entry; otherwise destroying a replaced one would
  // unregister its successor.
  if (it != Registro().end() && it->second == this) Registro().erase(it);
}

void TnCartoesTela::AdicionarCartao(TnCartao cartao) { cartoes_.push_back(std::move(cartao)); }
void TnCartoesTela::AdicionarAlerta(TnAlerta alerta) { alertas_.push_back(std::move(alerta)); }
void TnCartoesTela::AdicionarColunaBadge(TnColunaBadge coluna) { badges_.push_back(std::move(coluna)); }

TnCartao& TnCartoesTela::Cartao(std::string_view nome) {
  for (TnCartao& c : cartoes_)
    if (IguaisSemCaixa(c.nome, nome)) return c;
  throw std::out_of_range("Cartão inexistente: " + std::string(nome));
}

void TnCartoesTela::DefinirValor(std::string_view cartao, std::string valor) { Cartao(cartao).valor = std::move(valor); }

const std::string& TnCartoesTela::Valor(std::string_view cartao) const {
  // The cast reuses the one lookup and its exception; Cartao changes nothing itself, and the
  // result goes out as const again.
  return const_cast<TnCartoesTela*>(this)->Cartao(cartao).valor;
}

void TnCartoesTela::ZerarValores() {
  for (TnCartao& c : cartoes_) c.valor = "0";
}

void TnCartoesTela::FecharAlerta(std::string_view alerta) {
  // An unknown name or a fixed alert is passed over silently, unlike in DefinirTextoAlerta, which
  // throws.
  for (TnAlerta& a : alertas_)
    if (IguaisSemCaixa(a.nome, alerta) && a.fechavel) a.fechado = true;
}

void TnCartoesTela::DefinirTextoAlerta(std::string_view alerta, std::string texto, bool visivel) {
  for (TnAlerta& a : alertas_)
    if (IguaisSemCaixa(a.nome, alerta)) {
      a.texto = std::move(texto);
      // Showing the text also reopens an alert the person had closed.
      a.fechado = !visivel;
      return;
    }
  throw std::out_of_range("Alerta inexistente: " + std::string(alerta));
}

const TnColunaBadge* TnCartoesTela::ColunaBadge(std::string_view campo) const {
  for (const TnColunaBadge& b : badges_)
    if (IguaisSemCaixa(b.campo, campo)) return &b;
  return nullptr;
}

std::vector<TnCartao> CartoesStatusConsulta() {
  return {
      {.nome = "Agendados", .texto = "Consultas Agendados", .titulo = "Agendados", .estilo = "indigo",
       .acao = "ActFiltroAgendados"},
      {.nome = "Processando", .texto = "Consultas em Execução", .titulo = "Processando", .estilo = "turquoise",
       .acao = "ActFiltroProcessando"},
      {.nome = "Verificar", .texto = "Verificar Inconsistências da Consulta das Guias", .titulo = "Verificar",
       .estilo = "red", .acao = "ActFiltroVerificar"},
      {.nome = "Sucesso", .texto = "Execução das Consultas Concluída com Sucesso", .titulo = "Concluído",
       .estilo = "green", .acao = "ActFiltroSucesso"},
  };
}

TnAlerta BannerInformacao(std::string titulo, std::string texto) {
  return {.nome = "Informacao", .texto = std::move(texto), .titulo = std::move(titulo), .fechavel = true};
}

TnCartoesTela* CartoesDaTela(const void* tela) {
  auto it = Registro().find(tela);
  return it == Registro().end() ? nullptr : it->second;
}

std::vector<std::string> DescreverCartoes(const TnCartoesTela& cartoes) {
  std::vector<std::string> linhas;
  // Open alerts come before the cards, and a type other than "warning" reads as "aviso".
  for (const TnAlerta& a : cartoes.Alertas())
    if (!a.fechado)
      linhas.push_back("(" + std::string(a.tipo == "warning" ? "atenção" : "aviso") + ") " +
                       (a.titulo.empty() ? std::string() : a.titulo + ": ") + a.texto);
  for (const TnCartao& c : cartoes.Cartoes())
    linhas.push_back("[" + c.nome + "] " + c.texto + ": " + c.valor + (c.nome == cartoes.Ativo() ? " *" : ""));
  return linhas;
}

}  // namespace fw
