#include "nRuvDMProvisaoRateio_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/payitems/nRegrasGradeLancamento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kFormatoMomento = "dd/mm/yyyy hh:nn:ss";

// A company switch the selection publishes: on when its text is "1".


// The name of the user who saved a row: the registered user's, the
// signed-in user's own when it is not registered, else its code.
std::string NomeDoUsuario(const TnField& usuario) {
  if (usuario.EhNulo()) return {};
  const int codigo = static_cast<int>(usuario.ComoInteger());
  const TnValor nome = PegarValorCampo("USUARIO", "NOMEUSUARIO", "CODIGOUSUARIO = :U", {{"U", codigo}});
  if (!nome.EhNulo()) return nome.ComoString();
  if (codigo == PegarCodigoUsuario() && !PegarNomeUsuario().empty()) return PegarNomeUsuario();
  return std::to_string(codigo);
}

}  // namespace

// ---------------------------------------------------------------- configuration

// Who saved a row and when are this database's own: an import never gives them.
void TnDMProvisaoRateio::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  GetDefinicao("CODIGOUSUARIO").SetNaoImportar(true);
  GetDefinicao("DATAHORALCTO").SetNaoImportar(true);
}

void TnDMProvisaoRateio::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  MostrarColunasDoRateio();
  for (const char* campo : {"AJUSTE", "PAGO"})
    if (nClientDataSet().FindField(campo)) CorrigirDisplayLabel(campo);
  MostrarStatus();
}

// A share is charged to an other company only where the company apportions
// among other companies, and to a cost centre only where it apportions by
// managerial cost centres.
void TnDMProvisaoRateio::MostrarColunasDoRateio() {
  const TnChavesRateio chaves = TnChavesRateio::Ler();
  EdVisibleField(CampoOutraEmpresa(), chaves.utilRateio);
  EdVisibleField("CODIGOCENTROCUSTO", chaves.rateioGerencial);
}

// ---------------------------------------------------------------- automatic values and checks

void TnDMProvisaoRateio::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (!campo && nClientDataSet().State() == TnDataSetState::dsInsert) Carimbar();
}

// First failure wins; the row stays in the edit buffer.
void TnDMProvisaoRateio::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarChave();
  Carimbar();
}

void TnDMProvisaoRateio::ChecarChave() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) <= 0) throw std::runtime_error(kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0) throw std::runtime_error(kMsgContratoInvalidoRateio);
  if (ds.FieldByName("COMPET").EhNulo()) throw std::runtime_error(kMsgCompetenciaInvalida);
  if (TemDataInicial() && ds.FieldByName("DATAINICIAL").EhNulo()) throw std::runtime_error(kMsgDataInicialVaziaRateio);
  const long long origem = InteiroOuZero(ds.FieldByName("ORIGEMDADO"));
  if (origem < kOrigemAutomatico || origem > kOrigemImportado) throw std::runtime_error(kMsgOrigemInvalidaRateio);
  if (InteiroOuZero(ds.FieldByName("SEQ")) <= 0) throw std::runtime_error(kMsgSequenciaInvalidaRateio);
}

// A row inserted or changed here is stamped with the user and the moment,
// and is typed (imported while the module imports), whatever it was. None
// of these counts as the person's change.
void TnDMProvisaoRateio::Carimbar() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert && !ds.HouveAlteracoes()) return;
  const bool tinha = ds.HouveAlteracoes();
  if (TemContexto() && Contexto().CodigoUsuario() > 0)
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(Contexto().CodigoUsuario()));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  ds.FieldByName("ORIGEMDADO")
      .DefinirValor(static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado));
  ds.SetTemAlteracao(tinha);
}

// ---------------------------------------------------------------- status

void TnDMProvisaoRateio::nClientDataSetAfterScroll() {
  TnDMClientDataSetRescisao::nClientDataSetAfterScroll();
  MostrarStatus();
}

void TnDMProvisaoRateio::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  MostrarStatus();
}

void TnDMProvisaoRateio::nClientDataSetAfterPost() {
  TnDMClientDataSetRescisao::nClientDataSetAfterPost();
  MostrarStatus();
}

void TnDMProvisaoRateio::nClientDataSetAfterCancel() {
  TnDMClientDataSetRescisao::nClientDataSetAfterCancel();
  MostrarStatus();
}

// Who saved the row last and when, and where it came from; nothing while
// importing or without a screen.
void TnDMProvisaoRateio::MostrarStatus() {
  const TnClientDataSet& ds = nClientDataSet();
  std::string gravacao;
  std::string origem;
  if (!SemForm() && !Importacao() && ds.Active() && (!ds.IsEmpty() || ds.EmEdicao())) {
    gravacao = NomeDoUsuario(ds.FieldByName("CODIGOUSUARIO"));
    if (const TnField& momento = ds.FieldByName("DATAHORALCTO"); !momento.EhNulo())
      gravacao += (gravacao.empty() ? "" : " ") + FormatarExibicao(momento.Valor(), kFormatoMomento);
    origem = TextoOrigemLancamento(InteiroOuZero(ds.FieldByName("ORIGEMDADO")));
  }
  DefinirTextoStatus(*this, kStatusUltimaGravacaoRateio, "CODIGOEMPRESA", gravacao);
  DefinirTextoStatus(*this, kStatusOrigemRateio, "CODIGOEMPRESA", origem);
}

// ---------------------------------------------------------------- lookup twins

void TnDCProvisaoRateio::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex(kIndiceNomeRateio, "CODIGOOUTEMP");
}

}  // namespace corvane
