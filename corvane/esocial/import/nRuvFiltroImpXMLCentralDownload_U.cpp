#include "nRuvFiltroImpXMLCentralDownload_U.h"

#include "nRuvOImpXMLCentralDownload_U.h"
#include "platform/framework/modules/nCartoes_U.h"

namespace corvane {

using namespace fw;

void TnRuvFiltroImpXMLCentralDownload::AdicionarObservador(iFiltroObservador& observador) {
  if (std::find(observadores_.begin(), observadores_.end(), &observador) == observadores_.end())
    observadores_.push_back(&observador);
}

void TnRuvFiltroImpXMLCentralDownload::RemoverObservador(iFiltroObservador& observador) {
  std::erase(observadores_, &observador);
}

void TnRuvFiltroImpXMLCentralDownload::NotificarObservadores() {
  for (iFiltroObservador* o : observadores_) o->AtualizarValoresCards(cards_);
}

void TnRuvFiltroImpXMLCentralDownload::Executar() {
  int* contadores[] = {&cards_.AAgendados, &cards_.AProcessando, &cards_.AVerificar, &cards_.ASucessos};
  for (int i = 0; i < 4; ++i) {
    std::string condicao = "IMPXML.STATUS = " + std::to_string(ValorStatusCentral(i));
    if (i == 3) condicao += " OR IMPXML.STATUS = " + std::to_string(ValorStatusCentral(4)) + " ";
    *contadores[i] = TnRuvCursorImpXMLCentralDownload::New(condicao)->RecordCount();
  }
  NotificarObservadores();
}

namespace central_download {

void DeclararCartoes(TnCartoesTela& cartoes, bool alertaFechavel) {
  const char* textos[] = {"Consultas Agendados", "Consultas em Execução", "Verificar Inconsistência das Consultas",
                          "Execução das Consultas com Sucesso"};
  for (int i = 0; i < 4; ++i)
    cartoes.AdicionarCartao({.nome = kCartoes[i],
                             .texto = textos[i],
                             .titulo = kCartoes[i],
                             .estilo = "primary",
                             .corValor = 1856752,
                             .acao = kAcoesCartoes[i]});
  cartoes.AdicionarAlerta({.nome = "AvisoCentralDownload", .texto = kAlerta, .fechavel = alertaFechavel});
  std::map<std::string, std::string> nomes;
  for (int v = 0; v <= 4; ++v)
    nomes[std::to_string(v)] = TnStatusCentralDownloadEnum::GetName(static_cast<TnStatusCentralDownload>(v));
  // grey, gold, red, green, green (BGR)
  cartoes.AdicionarColunaBadge({.campo = "STATUS",
                                .cores = {{"0", 0x808080}, {"1", 250338}, {"2", 0x0000C0}, {"3", 0x008000}, {"4", 0x008000}},
                                .textos = nomes,
                                .entrada = "STATUSLISTAGUIAAUTOM"});
}

void MostrarValores(TnCartoesTela& cartoes, const TCardsCentralDownload& c) {
  const int valores[] = {c.AAgendados, c.AProcessando, c.AVerificar, c.ASucessos};
  for (int i = 0; i < 4; ++i) cartoes.DefinirValor(kCartoes[i], std::to_string(valores[i]));
}

std::string CondicaoCartao(int cartao, const std::string& separador) {
  std::string c = "STATUS = " + std::to_string(ValorStatusCentral(cartao));
  if (cartao == 3) c += separador + std::to_string(ValorStatusCentral(4));
  return c;
}

int CartaoDaAcao(std::string_view acao) {
  for (int i = 0; i < 4; ++i)
    if (acao == kAcoesCartoes[i]) return i;
  return -1;
}

}  // namespace central_download

}  // namespace corvane
