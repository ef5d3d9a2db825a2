/*
 * Maintains the IRRF tables and the brackets in FAIXAIRRF that are tied to them by start date.
 * Once the data set is open, the tax controls are bound to the code and variation fields of their
 * pairs, and the start date decides which older pairs are required. A save passes through
 * ValidarDado, after which the provider events keep the brackets in step: a deletion takes them
 * along, and an insert or change may copy those of the preceding table. The lookup class reads
 * four columns and has none of this editing logic.
 */
#include "nRuvDMTabelaIRRF_U.h"

#include "nFieldDefinicao_U.h"
#include "nInstanciasDM_U.h"
#include "nMensagem_U.h"
#include "nRegistroClasse_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kSQL = "SELECT T.* FROM TABELAIRRF T ORDER BY T.DATAINICIAL";
// The lookup gets these four columns; a column added to the table stays out of it until it is
// named here.
constexpr const char* kSQLConsulta =
    "SELECT T.DATAINICIAL, T.DEDUCAODEPEND, T.VALORMINRECOL, T.VALORMINRECOL13 FROM TABELAIRRF T "
    "ORDER BY T.DATAINICIAL";
// The previous table's brackets, both kinds, under the new date; their
// origin goes with them, so delivered rows stay delivered.
constexpr const char* kSQLCopiarFaixas =
    "INSERT INTO FAIXAIRRF (TIPOALIQUOTA, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, ORIGEMDADO, DEDUZIR) "
    "SELECT F.TIPOALIQUOTA, CAST(:DATANOVA AS DATE), F.LIMITEDE, F.LIMITEATE, F.ALIQUOTA, F.ORIGEMDADO, F.DEDUZIR "
    "FROM TABELAIRRF T JOIN FAIXAIRRF F ON F.DATAINICIAL = T.DATAINICIAL "
    "WHERE T.DATAINICIAL = (SELECT MAX(A.DATAINICIAL) FROM TABELAIRRF A WHERE A.DATAINICIAL < :DATALIMITE)";
constexpr const char* kLookupWebImpostoIRRF = "nPellDCImpostoGrupoIRRF";
// Modules refreshed after a copy, because the copy is written straight to FAIXAIRRF. One missing
// from this list would keep showing the rows it had read before.
constexpr const char* kClassesFaixas[] = {"TnRuvDMFaixaIRRF", "TnRuvDMFaixaIRRFPLR", "TnRuvDCFaixaIRRF",
                                          "TnRuvDCFaixaIRRFPLR"};
// The pairs required only for tables up to 12/2007: all but main and cooperative.
constexpr std::size_t kParesAntigos[] = {1, 3, 4, 5, 6};

}  // namespace

// Last start date under the old rule. The text is a fixed valid date in day/month/year order, so
// the result is dereferenced without a test.
TnData DataLimiteImpostosAntigos() { return *TnData::LerBR("31/12/2007"); }

TnRuvDMTabelaIRRF::TnRuvDMTabelaIRRF() {
  CriarActionsDataSet(actionsDataSet_);
  for (auto& c : controles_) {
    c = std::make_unique<TnControleImposto>(this);
    // The groups are emptied first, so that IRRF is the one group the control is given.
    c->LimparImpostoGrupo();
    c->AddImpostoGrupo(TnControleImpostoConst::GrupoIRRF);
  }
}

void TnRuvDMTabelaIRRF::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                         const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDMTabelaIRRF", {kCategoriaValores, "Tabela IRRF", 50}, executar, rodando);
}

std::string TnRuvDMTabelaIRRF::TextoSQL() const { return kSQL; }

// A single statement does the copy, with the same date as target and as upper bound. The bound is
// strict, so the new table, already written when this runs, is not taken as its own source. With
// tables from 01/01/2006 and 01/01/2008, a new one from 01/01/2007 gets the brackets of 2006. With
// no earlier table MAX is null and nothing is inserted.
std::int64_t TnRuvDMTabelaIRRF::CopiarFaixasAnteriores(const TnData& dataInicial) {
  return ExecutarSQLDireto(kSQLCopiarFaixas, {{"DATANOVA", dataInicial}, {"DATALIMITE", dataInicial}});
}

void TnRuvDMTabelaIRRF::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("ORIGEMDADO").SetExpressao(TnSlotExpressao::Valor, "2");
  TnClientDataSet& ds = nClientDataSet();
  // The controls work on pointers to the fields of this data set, so they are bound again at each
  // opening.
  ds.AfterOpen += [this](TnClientDataSet&) { LigarControles(); };
  ds.FieldByName("DATAINICIAL").OnChange += [this](TnField& f) { ChecarConfigurarCampo(f); };
  EventosDefinicao("DATAINICIAL").DefIntExit += [this](TnField& f) { ChecarConfigurarCampo(f); };
  // Inside the save, so that a table is never left with half its brackets
  // and brackets never outlive their table.
  nProvider().AfterUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind) {
    if (kind != TnUpdateKind::ukDelete) OferecerFaixasAnteriores(PegarValorDelta(delta, "DATAINICIAL"));
  };
  nProvider().BeforeUpdateRecord += [](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind, bool&) {
    // The condition has no TIPOALIQUOTA, so both kinds of bracket go, ahead of the table's own
    // row.
    if (kind == TnUpdateKind::ukDelete)
      ExecutarSQLDireto("DELETE FROM FAIXAIRRF WHERE DATAINICIAL = :D", {{"D", PegarValorDelta(delta, "DATAINICIAL")}});
  };
}

void TnRuvDMTabelaIRRF::LigarControles() {
  TnClientDataSet& ds = nClientDataSet();
  // Controls and pairs are matched by index, so controles_ must not be longer than
  // kParesImpostoIRRF.
  for (std::size_t i = 0; i < controles_.size(); ++i) {
    controles_[i]->SetCodigoImposto(&ds.FieldByName(kParesImpostoIRRF[i].codigo));
    controles_[i]->SetVariacaoImposto(&ds.FieldByName(kParesImpostoIRRF[i].variacao));
  }
}

void TnRuvDMTabelaIRRF::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "DATAINICIAL")) AjustarObrigatoriosPorData();
}

// The limit is inclusive: a table from 31/12/2007 requires the older pairs, one from 01/01/2008
// does not. The flag is written both ways, so correcting the date also lifts a requirement set
// earlier. A null date is compared as a default TnData.
void TnRuvDMTabelaIRRF::AjustarObrigatoriosPorData() {
  const TnField& data = nClientDataSet().FieldByName("DATAINICIAL");
  const bool antiga = (data.EhNulo() ? TnData() : data.ComoData()) <= DataLimiteImpostosAntigos();
  for (std::size_t par : kParesAntigos) {
    EdRequiredField(kParesImpostoIRRF[par].codigo, antiga);
    EdRequiredField(kParesImpostoIRRF[par].variacao, antiga);
  }
}

void TnRuvDMTabelaIRRF::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  const bool httpExe = EhHttpExe() || HttpExe();
  if (httpExe) {
    HabilitaDesabilitaActions(actionsDataSet_, {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post},
                              false);
    DesabilitarCampos(*this, {"DEDUCAODEPEND", "DATAINICIAL"});
  }
  AddInfoDetalhe({"TnRuvDMFaixaIRRF", "DATAINICIAL", "DATAINICIAL", "FaixaIRRF", "Faixas do IRRF"});
  AddInfoDetalhe({"TnRuvDMFaixaIRRFPLR", "DATAINICIAL", "DATAINICIAL", "FaixaIRRFPLR",
                  "Faixas do IRRF Participação nos Lucros e Resultados"});
  // CriarControleImposto comes after the binding, so that the controls already have their fields.
  LigarControles();
  for (auto& c : controles_) c->CriarControleImposto();
  if (httpExe)
    for (const TnParImposto& par : kParesImpostoIRRF) {
      GetDefinicao(par.codigo).SetLinkLookupDataSetNome(kLookupWebImpostoIRRF);
      GetDefinicao(par.variacao).SetLinkLookupDataSetNome(kLookupWebImpostoIRRF);
    }
  AjustarObrigatoriosPorData();
}

// The question about the minimum comes after the checks, so it is put only for data that passed
// them. The origin is marked last, and imported rows keep the one they came with.
void TnRuvDMTabelaIRRF::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarImpostos();
  ConfirmarMinimo13();
  if (!Importacao()) MarcarOrigemDigitada(nClientDataSet());
}

void TnRuvDMTabelaIRRF::ChecarImpostos() {
  for (std::size_t i = 0; i < controles_.size(); ++i)
    if (!controles_[i]->ValidarImpostoGrupo()) throw EnField(kParesImpostoIRRF[i].codigo, kMsgImpostoIncorreto);
}

void TnRuvDMTabelaIRRF::ConfirmarMinimo13() {
  if (SemForm() || Importacao()) return;
  const TnField& minimo13 = nClientDataSet().FieldByName("VALORMINRECOL13");
  if (minimo13.EhNulo() || minimo13.ComoDecimal() <= TnDecimal(0)) return;
  // Answers count from 0, so 1 is "Não": the user is taken back to the field and the save stops.
  if (nMessageDlg(kMsgMinimoRecolhimento13, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 1) {
    EntrarCampo("VALORMINRECOL13");
    Abort();
  }
}

// The offer is made only while the table has no brackets, neither stored nor open in a detail, so
// the copy cannot mix with existing ones. Changing a table that already has brackets therefore
// asks nothing. Here the answer 0, "Sim", lets the copy go on.
void TnRuvDMTabelaIRRF::OferecerFaixasAnteriores(const TnValor& dataInicial) {
  if (dataInicial.EhNulo() || Importacao()) return;
  if (PegarQtdRegistro("FAIXAIRRF", "*", "DATAINICIAL = :D", {{"D", dataInicial}}) > 0) return;
  // Brackets typed on the pages in this same save are the table's own.
  for (const TnDMClientDataSet* d : Detalhes())
    if (!d->nClientDataSet().IsEmpty()) return;
  if (nMessageDlg(kMsgImportarFaixasIRRF, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  CopiarFaixasAnteriores(dataInicial.ComoData());
  for (const char* classe : kClassesFaixas) AtualizarDM(classe);
}

void TnRuvDCTabelaIRRF::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                         const TnModulos& rodando) {
  AdicionarActionTabela(lista, "TnRuvDCTabelaIRRF",
                        {kCategoriaConsultaValores, "Tabela de IRRF", 40, TnDireitoAction::NaoControlado}, executar,
                        rodando);
}

std::string TnRuvDCTabelaIRRF::TextoSQL() const { return kSQLConsulta; }

void TnRuvDCTabelaIRRF::AfterConstruction() {
  TnDMClientDataSet::AfterConstruction();
  if (EhHttpExe() || HttpExe())
    HabilitaDesabilitaActions(actionsDataSet_, {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post},
                              false);
}

void TnRuvDCTabelaIRRF::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  ConfigurarConsulta(*this);
}

}  // namespace fw

namespace nRuvDMTabelaIRRF_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMTabelaIRRF> kMeta("TnRuvDMTabelaIRRF");
const fw::TnMetaClasseDe<fw::TnRuvDCTabelaIRRF> kMetaConsulta("TnRuvDCTabelaIRRF");
}  // namespace

// The metaclasses are passed by address, so Finalizar takes out the same two objects that are
// registered here.
void Inicializar() { fw::nRegisterClasses({&kMeta, &kMetaConsulta}); }
void Finalizar() { fw::nUnRegisterClasses({&kMeta, &kMetaConsulta}); }

}  // namespace nRuvDMTabelaIRRF_U
