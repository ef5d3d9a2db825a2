/*
 * Maintains the periods of an INSS table and offers them as a lookup. Choosing the table on a new
 * period proposes its start date from the latest stored period, and the brackets are edited as
 * detail pages joined by table and date. Deleting a period first clears those brackets through the
 * helper it shares with the INSS table module. Rows are marked as typed both when inserted and
 * before each post.
 */
#include "nRuvDMTabelaINSSPer_U.h"

#include "nFieldDefinicao_U.h"
#include "nRegistroClasse_U.h"
#include "nRuvDMTabelaINSS_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {
constexpr const char* kSQL = "SELECT T.* FROM TABELAINSSPER T ORDER BY T.CODIGOTABINSS, T.DATAINICIAL";
// DESCRTABINSS and VALORMINRECOL come from the table's own row, so the join is needed for them and
// for the description index.
constexpr const char* kSQLConsulta =
    "SELECT T.CODIGOTABINSS, I.DESCRTABINSS, T.DATAINICIAL, T.SALARIOMINIMO, I.VALORMINRECOL "
    "FROM TABELAINSSPER T JOIN TABELAINSS I ON I.CODIGOTABINSS = T.CODIGOTABINSS "
    "ORDER BY T.CODIGOTABINSS, T.DATAINICIAL";
constexpr const char* kChavePeriodo = "CODIGOTABINSS;DATAINICIAL";
}  // namespace

std::optional<TnData> TnRuvDMTabelaINSSPer::ProximaDataInicial(const TnValor& codigoTabINSS) {
  if (codigoTabINSS.EhNulo()) return std::nullopt;
  // MAX over no rows still returns one row holding NULL, which is why an empty table shows up as a
  // null value. Only the year of the latest date counts: 1 May 2023 gives 1 January 2024.
  const TnValor ultima =
      PegarValorCampo("TABELAINSSPER", "MAX(DATAINICIAL)", "CODIGOTABINSS = :C", {{"C", codigoTabINSS}});
  if (ultima.EhNulo()) return std::nullopt;
  return TnData::DeAnoMesDia(ultima.ComoData().Ano() + 1, 1, 1);
}

void TnRuvDMTabelaINSSPer::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                            const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDMTabelaINSSPer", {kCategoriaValoresINSS, "Períodos Tabela INSS", 30}, executar,
                        rodando);
}

std::string TnRuvDMTabelaINSSPer::TextoSQL() const { return kSQL; }

void TnRuvDMTabelaINSSPer::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The key list is passed twice because the period and its brackets use the same column names.
  AddInfoDetalhe({"TnRuvDMFaixaSalFam", kChavePeriodo, kChavePeriodo, "FaixaSalFam", "Faixas Salário Família"});
  AddInfoDetalhe({"TnRuvDMFaixaINSS", kChavePeriodo, kChavePeriodo, "FaixaINSS", "Faixas INSS"});
  TnFieldDefinicao& tabela = GetDefinicao("CODIGOTABINSS");
  tabela.SetLinkLookupCadastro("TnRuvDCTabelaINSS");
  tabela.SetLinkLookupResultField("DESCRTABINSS");
  TnClientDataSet& ds = nClientDataSet();
  ds.AfterInsert += [this](TnClientDataSet&) { MarcarDigitado(); };
  // Covers edits of existing periods, which AfterInsert does not see.
  ds.BeforePost += [this](TnClientDataSet&) { MarcarDigitado(); };
  ds.FieldByName("CODIGOTABINSS").OnChange += [this](TnField&) { ProporDataInicial(); };
  // A period goes with its brackets.
  nProvider().BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind, bool&) {
    // The date must be passed: with a null date the helper treats the call as the delete of a
    // whole table and removes all its periods and brackets. The values are taken from the delta,
    // the change being applied, not from the data set's current row.
    if (kind == TnUpdateKind::ukDelete)
      ExcluirDependentesTabelaINSS(PegarValorDelta(delta, "CODIGOTABINSS"), PegarValorDelta(delta, "DATAINICIAL"));
  };
}

void TnRuvDMTabelaINSSPer::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  AplicarManutencaoTabelasINSS(*this, actionsDataSet_,
                               {"CODIGOTABINSS", "DATAINICIAL", "SALARIOMINIMO", "SALARIOCONTRIB"});
}

void TnRuvDMTabelaINSSPer::MarcarDigitado() { MarcarOrigemDigitada(nClientDataSet()); }

void TnRuvDMTabelaINSSPer::ProporDataInicial() {
  TnClientDataSet& ds = nClientDataSet();
  // Without this test, changing the table code of a stored period would overwrite its start date,
  // which is part of the key.
  if (ds.State() != TnDataSetState::dsInsert) return;
  // When there is no earlier period, the date is left as it stands. Otherwise the proposal
  // replaces whatever the field held, each time the table code changes.
  if (const auto data = ProximaDataInicial(ds.FieldByName("CODIGOTABINSS").Valor()))
    ds.FieldByName("DATAINICIAL").DefinirValor(*data);
}

void TnRuvDCTabelaINSSPer::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                            const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCTabelaINSSPer",
                        {kCategoriaConsultaValores, "Períodos da Tabela de INSS", 30, TnDireitoAction::NaoControlado},
                        executar, rodando);
}

std::string TnRuvDCTabelaINSSPer::TextoSQL() const { return kSQLConsulta; }

void TnRuvDCTabelaINSSPer::AfterConstruction() {
  TnDMClientDataSet::AfterConstruction();
  // Under either HTTP mode the lookup cannot insert, edit or post through these actions.
  if (EhHttpExe() || HttpExe())
    HabilitaDesabilitaActions(actionsDataSet_, {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post},
                              false);
}

void TnRuvDCTabelaINSSPer::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarConsulta(*this);
  GetDefinicao("SALARIOMINIMO").SetDisplayLabel("Salário Mínimo Nacional");
  nClientDataSet().AddIndex("Descrição", "DESCRTABINSS;DATAINICIAL");
}

}  // namespace fw

namespace nRuvDMTabelaINSSPer_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTabelaINSSPer> kMeta("TnRuvDMTabelaINSSPer");
// Bracket modules name this class as text in ClassePeriodo, so the registered name must stay the
// same.
const fw::TnMetaClasseDe<fw::TnRuvDCTabelaINSSPer> kMetaConsulta("TnRuvDCTabelaINSSPer");
}  // namespace

void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMTabelaINSSPer_U
