#include "nRuvDMTabelaINSSPer_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "nRuvDMTabelaINSS_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTabelaINSSPer{
    .categoria = menu::kValoresINSS,
    .caption = "Períodos Tabela INSS",
    .ordem = 30,
    .tabela = "TABELAINSSPER",
    .sql = "SELECT T.* FROM TABELAINSSPER T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaTabelaINSSPer =
    ConsultaDe(kFatosTabelaINSSPer,
               {.categoria = menu::kConsultaValores,
                .caption = "Períodos da Tabela de INSS",
                .ordem = 30,
                .direito = TnDireitoClasse::NaoControlado,
                .sql = "SELECT T.CODIGOTABINSS, I.DESCRTABINSS, T.DATAINICIAL, T.SALARIOMINIMO, I.VALORMINRECOL "
                       "FROM TABELAINSSPER T JOIN TABELAINSS I ON I.CODIGOTABINSS = T.CODIGOTABINSS "
                       "ORDER BY T.CODIGOTABINSS, T.DATAINICIAL"});
constexpr const char* kChavePeriodoTabelaINSSPer = "CODIGOTABINSS;DATAINICIAL";
}  // namespace

std::optional<TnData> TnRuvDMTabelaINSSPer::ProximaDataInicial(const TnValor& codigoTabINSS) {
  if (codigoTabINSS.EhNulo()) return std::nullopt;
  const TnValor ultima =
      PegarValorCampo("TABELAINSSPER", "MAX(DATAINICIAL)", "CODIGOTABINSS = :C", {{"C", codigoTabINSS}});
  if (ultima.EhNulo()) return std::nullopt;
  return TnData::DeAnoMesDia(ultima.ComoData().Ano() + 1, 1, 1);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMTabelaINSSPer::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFaixaSalFam", kChavePeriodoTabelaINSSPer, kChavePeriodoTabelaINSSPer, "FaixaSalFam", "Faixas Salário Família"});
  AddInfoDetalhe({"TnRuvDMFaixaINSS", kChavePeriodoTabelaINSSPer, kChavePeriodoTabelaINSSPer, "FaixaINSS", "Faixas INSS"});
}

void TnRuvDMTabelaINSSPer::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarManutencaoTabelasINSS(*this, {"CODIGOTABINSS", "DATAINICIAL", "SALARIOMINIMO", "SALARIOCONTRIB"});
}

void TnRuvDMTabelaINSSPer::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  MarcarOrigemDigitada(nClientDataSet());
}

void TnRuvDMTabelaINSSPer::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarOrigemDigitada(nClientDataSet());
}

void TnRuvDMTabelaINSSPer::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOTABINSS")) ProporDataInicial();
}

void TnRuvDMTabelaINSSPer::ProporDataInicial() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert) return;
  if (const auto data = ProximaDataInicial(ds.FieldByName("CODIGOTABINSS").Valor()))
    ds.FieldByName("DATAINICIAL").DefinirValor(*data);
}

// A period goes with its brackets.
void TnRuvDMTabelaINSSPer::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete)
    ExcluirDependentesTabelaINSS(PegarValorDelta(delta, "CODIGOTABINSS"), PegarValorDelta(delta, "DATAINICIAL"));
}

// The twin names the minimum wage as the national one, beside the table's
// own minimum amount; set before the fields are configured, so that the
// column shows it.
void TnRuvDCTabelaINSSPer::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("SALARIOMINIMO").SetDisplayLabel("Salário Mínimo Nacional");
  nClientDataSet().AddIndex("Descrição", "DESCRTABINSS;DATAINICIAL");
}

}  // namespace corvane

namespace nRuvDMTabelaINSSPer_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTabelaINSSPer>(corvane::kFatosTabelaINSSPer),
                                   fw::Classe<corvane::TnRuvDCTabelaINSSPer>(corvane::kFatosConsultaTabelaINSSPer));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaINSSPer_U
