/*
 * Walks a portal's rubric search letter by letter inside a browser session and copies the results
 * into a dataset. Two callbacks drive it: NotifyDocumentComplete picks the next move from the
 * length of FFilaPesquisa, and Notificar receives what the injected script read. The script itself
 * clicks to the next page, so a page load leads to a read, the read to a notice, and a page
 * without results to the next letter. IniciarProcessamento must run first, because it sets the
 * browser pointer and fills the queue.
 */
#include "nRuvOConsultaRubricaPortal_U.h"

#include <sstream>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

using namespace fw;

namespace {

// The parts of a text split at a separator, empty ones kept.
std::vector<std::string> PartesRubrica(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::string atual;
  for (char c : texto) {
    if (c == separador) {
      partes.push_back(atual);
      atual.clear();
    } else {
      atual += c;
    }
  }
  // The last part is pushed even when nothing follows the separator: "a&&b" gives "a", "" and "b",
  // and an empty text gives one empty part. GuardarRubrica counts on this, since a blank cell must
  // still take its column.
  partes.push_back(atual);
  return partes;
}

}  // namespace

TnRuvOConsultaRubricaPortal::TnRuvOConsultaRubricaPortal(TnClientDataSet& dadosExtraidos, TnProgressoRubrica& progresso)
    : FDadosExtraidos(dadosExtraidos), FProgresso(progresso) {}

TnRuvOConsultaRubricaPortal::~TnRuvOConsultaRubricaPortal() = default;

void TnRuvOConsultaRubricaPortal::IniciarProcessamento(INavegadorChrome& navegador) {
  FNavegador = &navegador;
  FNavegador->ExecutarScript("window.location.href = document.querySelector('#menuRubrica').href;");
  FFilaPesquisa.clear();
  // A full queue of 26 letters is what tells NotifyDocumentComplete that no letter was filtered
  // yet, so kLetrasRubrica must stay equal to the letters pushed here.
  for (char letra = 'a'; letra <= 'z'; ++letra) FFilaPesquisa.push_back(std::string(1, letra));
}

void TnRuvOConsultaRubricaPortal::NotifyDocumentComplete(const std::string&) {
  if (FFilaPesquisa.size() == static_cast<std::size_t>(kLetrasRubrica))
    ProximaLetra();
  else if (FFilaPesquisa.empty())
    Finalizar();
  else
    LerPagina();
}

void TnRuvOConsultaRubricaPortal::ProximaLetra() {
  if (FFilaPesquisa.empty()) return;
  // Worked out before the letter leaves the queue: with 26 waiting the text says 26 + 1 - 26 =
  // page 1, with one waiting it says page 26.
  FProgresso.textoTotal = " Página " + std::to_string(kLetrasRubrica + 1 - static_cast<int>(FFilaPesquisa.size())) +
                          " de " + std::to_string(kLetrasRubrica);
  const std::string letra = FFilaPesquisa.front();
  FFilaPesquisa.pop_front();
  FNavegador->ExecutarScript("document.querySelector('#Filtro').value = " + report::LiteralScript(letra) +
                             "; document.querySelector('.autocomplete-botao-pesquisa').click();");
  ++FProgresso.posicao;
}

std::string TnRuvOConsultaRubricaPortal::ScriptLerPagina() {
  // The first '.well' is not a result, so a lone one means the letter found nothing, and wells[i]
  // pairs with tabelas[i - 1]. A title and up to nine cells make the ten values of a rubric. The
  // page is sent before the delayed click replaces it.
  return std::string("var wells = document.querySelectorAll('.well'); "
                     "if (wells.length == 1) { external.Notificar('") +
         kNotificacaoFiltrarProximaLetra +
         "'); } else { "
         "var texto = 'Página ' + document.querySelector('#Pagina').value + ' de ' + "
         "document.querySelector('#total-resultados').value + '|'; "
         "var tabelas = document.querySelectorAll('table'); "
         "for (var i = 1; i < wells.length; i++) { "
         "var valores = [wells[i].querySelector('.titulo-item').innerText]; "
         "var celulas = tabelas[i - 1].querySelectorAll('td'); "
         "for (var j = 0; j < 9 && j < celulas.length; j++) { valores.push(celulas[j].innerText.trim()); } "
         "texto += valores.join('&') + '|'; } "
         "external.Notificar(texto); "
         "setTimeout(function() { document.querySelector('#proxima-pagina').click(); }, 500); }";
}

void TnRuvOConsultaRubricaPortal::LerPagina() { FNavegador->ExecutarScript(ScriptLerPagina()); }

void TnRuvOConsultaRubricaPortal::Notificar(const std::vector<std::string>& campos) {
  if (campos.empty()) return;
  if (campos[0] == kNotificacaoFiltrarProximaLetra) {
    ProximaLetra();
    return;
  }
  ProgressoParcial(campos[0]);
  // Field 0 is the page heading and the rubrics follow. The script closes its text with '|', so a
  // split can leave a blank last field, which is skipped.
  for (std::size_t i = 1; i < campos.size(); ++i)
    if (!ApararEspacos(campos[i]).empty()) GuardarRubrica(campos[i]);
}

// "Página 2 de 45": the letter's results drive the partial progress, a step
// per twenty results.
void TnRuvOConsultaRubricaPortal::ProgressoParcial(const std::string& cabecalho) {
  std::istringstream palavras(cabecalho);
  std::string palavra, total;
  for (int i = 0; palavras >> palavra; ++i)
    if (i == 3) total = palavra;
  // Integer division: a total of 45 gives 2 steps, and 19 or an unreadable total gives 0.
  const int maximo = InteiroDeTextoOuZero(total) / 20;
  if (maximo != FProgresso.maximoParcial) {
    FProgresso.maximoParcial = maximo;
    FProgresso.posicaoParcial = 0;
  }
  FProgresso.textoParcial = "Carregando " + total + "  Resultados ";
  ++FProgresso.posicaoParcial;
}

void TnRuvOConsultaRubricaPortal::GuardarRubrica(const std::string& parte) {
  const std::vector<std::string> valores = PartesRubrica(parte, '&');
  // A row is stored by position, so a count other than the dataset's columns stops with the raw
  // text as the message.
  if (valores.size() != static_cast<std::size_t>(FDadosExtraidos.FieldCount())) throw std::runtime_error(parte);
  const std::string chave(ApararEspacos(valores[0]));
  const std::string campoChave = FDadosExtraidos.Fields(0).Nome();
  // The key is compared trimmed, as the rows are stored trimmed; the first row of a key stays and
  // later ones are dropped.
  if (FDadosExtraidos.Locate(campoChave, TnValores{TnValor(chave)})) return;
  TnValores linha;
  for (const std::string& v : valores) linha.push_back(TnValor(std::string(ApararEspacos(v))));
  FDadosExtraidos.AdicionarLinha(linha);
}

void TnRuvOConsultaRubricaPortal::Finalizar() {
  if (FTerminou) return;
  // Set before the callback, so a page load that arrives while it runs does not finish the run
  // twice.
  FTerminou = true;
  if (FMetodoASerExecutado) FMetodoASerExecutado();
  if (FNavegador) FNavegador->UnregisterObserver(this);
}

}  // namespace ostrel
