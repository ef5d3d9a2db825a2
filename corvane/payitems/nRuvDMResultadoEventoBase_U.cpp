#include "nRuvDMResultadoEventoBase_U.h"

#include <cstdint>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "nTotaisPorEvento_U.h"

namespace corvane {

using namespace fw;

void MostrarContratoForaDaFicha(TnDMClientDataSet& dm) {
  if (dm.Sufixo().empty()) dm.EdVisibleField("CODIGOFUNCCONTR", true);
}

// ----------------------------------------------------------------
// configuration

std::string TnRuvDMResultadoEventoBase::PegarVerificaSelecao() const { return kVerificaSelecaoResultado; }

// Who saved a row and when are this database's own: an import never gives them.
void TnRuvDMResultadoEventoBase::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  GetDefinicao("CODIGOUSUARIO").SetNaoImportar(true);
  GetDefinicao("DATAHORALCTO").SetNaoImportar(true);
}

void TnRuvDMResultadoEventoBase::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  MostrarContratoForaDaFicha(*this);
  MostrarOrigem();
  OferecerTotaisPorEvento(*this);
  Horas().Ligar();
}

// ---------------------------------------------------------------- automatic
// values

// A new row gets them as it is appended, and every row again as it is
// saved: ConfigurarAutoValor alone runs for new rows only.
void TnRuvDMResultadoEventoBase::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!campo && nClientDataSet().State() == TnDataSetState::dsInsert) MarcarValoresAutomaticos();
}

void TnRuvDMResultadoEventoBase::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  MarcarValoresAutomaticos();
}

// The framework stamps the user and the moment as the row is posted.
void TnRuvDMResultadoEventoBase::MarcarValoresAutomaticos() {
  TnClientDataSet& ds = nClientDataSet();
  const bool tinha = ds.HouveAlteracoes();
  TnField& origem = ds.FieldByName("ORIGEMDADO");
  const auto nova = static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado);
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
  for (const char* nome : {"REFEREVENTO", "VALOREVENTO", "BASEEVENTO"})
    if (TnField& f = ds.FieldByName(nome); f.EhNulo()) f.DefinirValor(TnDecimal());
  ds.SetTemAlteracao(tinha);
}

// ---------------------------------------------------------------- status

void TnRuvDMResultadoEventoBase::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  MostrarOrigem();
}

void TnRuvDMResultadoEventoBase::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  MostrarOrigem();
}

void TnRuvDMResultadoEventoBase::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  MostrarOrigem();
}

void TnRuvDMResultadoEventoBase::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  MostrarOrigem();
}

// "Automático", "Digitado" or "Importado" beside the pay item; nothing while
// importing or without a screen, or for an origin not of these tables.
void TnRuvDMResultadoEventoBase::MostrarOrigem() {
  const TnClientDataSet& ds = nClientDataSet();
  std::string texto;
  if (!SemForm() && !Importacao() && (!ds.IsEmpty() || ds.EmEdicao())) {
    const TnField& origem = ds.FieldByName("ORIGEMDADO");
    if (!origem.EhNulo()) texto = TextoOrigemLancamento(origem.ComoInteger());
  }
  DefinirTextoStatus(*this, kStatusOrigem, "CODIGOEVENTO", texto);
}

}  // namespace corvane
