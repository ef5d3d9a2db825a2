/*
 * Turns what a user typed in a document's panel into SQL conditions, and a screen's current row
 * into the texts that fill such a panel. TnFiltroDocumento grows the statement and its parameter
 * set together, so each condition added must bind the name it mentions. Conditions are joined with
 * AND, which requires the initial statement to have its WHERE already; the order is added only
 * when the text is read. Values are bound, but column and parameter names enter the text as given.
 */
#include "nFiltroDocumentoTerceiros_U.h"

#include <utility>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/sql/nCondicaoIntervalo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

using namespace fw;

TnFiltroDocumento::TnFiltroDocumento(std::string sql, int empresa) : sql_(std::move(sql)) {
  parametros_.Adicionar("E", TnValor(empresa));
}

void TnFiltroDocumento::Intervalo(std::string_view coluna, const std::string& texto, std::string_view prefixo) {
  sql_ += CondicaoIntervalo(coluna, texto, kInclusaoInteiro, prefixo, parametros_);
}

// Desde and Ate on the same column need different names, since both bind into one parameter set.
void TnFiltroDocumento::Desde(std::string_view coluna, const std::optional<TnData>& data, std::string_view nome) {
  if (!data) return;
  sql_ += " AND " + std::string(coluna) + " >= :" + std::string(nome);
  parametros_.Adicionar(nome, TnValor(*data));
}

void TnFiltroDocumento::Ate(std::string_view coluna, const std::optional<TnData>& data, std::string_view nome) {
  if (!data) return;
  sql_ += " AND " + std::string(coluna) + " <= :" + std::string(nome);
  parametros_.Adicionar(nome, TnValor(*data));
}

void TnFiltroDocumento::Igual(std::string_view coluna, const report::TnDMPowerParam& painel, const char* alias,
                              bool inteiro) {
  const std::string texto = TextoDoPainelDocumento(painel, alias);
  if (texto.empty()) return;
  TnValor valor(texto);
  if (inteiro) {
    // A number with decimal places has a scale above 0 and is refused just like a text that is no
    // number.
    const std::optional<TnDecimal> n = TnDecimal::Ler(texto);
    if (!n || n->Escala() != 0) throw EnParam(alias, "Valor inválido: " + texto);
    valor = TnValor(n->ParaInt64());
  }
  // The alias is also the parameter name, so it must differ from E and from the names already
  // bound.
  sql_ += " AND " + std::string(coluna) + " = :" + alias;
  parametros_.Adicionar(alias, valor);
}

std::string TextoDoPainelDocumento(const report::TnDMPowerParam& painel, const char* alias) {
  return std::string(ApararEspacos(painel.GetControlValues(alias)));
}

std::optional<TnData> DataDoPainelDocumento(const report::TnDMPowerParam& painel, const char* alias, bool mesAno) {
  const std::string texto = TextoDoPainelDocumento(painel, alias);
  if (texto.empty()) return std::nullopt;
  const std::optional<TnData> data = mesAno ? TnData::LerMesAno(texto) : TnData::Ler(texto);
  if (!data) throw EnParam(alias, std::string(mesAno ? "Competência inválida: " : "Data inválida: ") + texto);
  return mesAno ? data->InicioDoMes() : *data;
}

void OcultarPeriodoEContratos(report::TnRelatorioDocumento& documento) {
  documento.Param(report::documento::kCodigoPerCalculo).SetVisible(false);
  documento.Param(report::documento::kContratos).SetVisible(false);
}

void PedirDocumentoDaLinha(TnDM& tela, const char* classe, const char* caption,
                           const std::vector<TnCampoDocumento>& campos) {
  auto* dm = dynamic_cast<TnDMClientDataSet*>(&tela);
  // A screen without a client dataset has no row to read, so no request is made.
  if (!dm) return;
  const TnClientDataSet& ds = dm->nClientDataSet();
  std::vector<std::pair<std::string, std::string>> parametros;
  for (const TnCampoDocumento& c : campos) {
    const TnField& f = ds.FieldByName(c.campo);
    std::string texto;
    // A null field still sends its parameter, as empty text, which the panel readers above take as
    // nothing typed.
    if (!f.EhNulo()) texto = c.mesAno ? f.ComoData().ParaTextoMesAno() : f.ComoString();
    parametros.emplace_back(c.parametro, std::move(texto));
  }
  PedirAberturaProcesso(tela, classe, caption, std::move(parametros));
}

}  // namespace corvane
