#include "nRuvDMTabelaIRRF_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

// The previous table's brackets, both kinds, under the new date; their
// origin goes with them, so delivered rows stay delivered.
const std::string kSQLCopiarFaixas =
    "INSERT INTO FAIXAIRRF (TIPOALIQUOTA, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, ORIGEMDADO, DEDUZIR) "
    "SELECT F.TIPOALIQUOTA, CAST(:DATANOVA AS DATE), F.LIMITEDE, F.LIMITEATE, F.ALIQUOTA, F.ORIGEMDADO, F.DEDUZIR "
    "FROM TABELAIRRF T JOIN FAIXAIRRF F ON F.DATAINICIAL = T.DATAINICIAL WHERE " +
    CondicaoVigente({.tabela = "TABELAIRRF",
                     .coluna = "DATAINICIAL",
                     .linha = "T",
                     .sub = "A",
                     .data = ":DATALIMITE",
                     .comparacao = "<"});
constexpr const char* kLookupWebImpostoIRRF = "nPellDCImpostoGrupoIRRF";
constexpr const char* kClassesFaixas[] = {"TnRuvDMFaixaIRRF", "TnRuvDMFaixaIRRFPLR", "TnRuvDCFaixaIRRF",
                                          "TnRuvDCFaixaIRRFPLR"};
// The pairs required only for tables up to 12/2007: all but main and cooperative.
constexpr std::size_t kParesAntigos[] = {1, 3, 4, 5, 6};

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosTabelaIRRF{.categoria = menu::kValores,
                                         .caption = "Tabela IRRF",
                                         .ordem = 50,
                                         .tabela = "TABELAIRRF",
                                         .sql = "SELECT T.* FROM TABELAIRRF T ORDER BY T.DATAINICIAL"};
constexpr TnFatosClasse kFatosConsultaTabelaIRRF =
    ConsultaDe(kFatosTabelaIRRF, {.categoria = menu::kConsultaValores,
                                  .caption = "Tabela de IRRF",
                                  .ordem = 40,
                                  .direito = TnDireitoClasse::NaoControlado,
                                  .sql = "SELECT T.DATAINICIAL, T.DEDUCAODEPEND, T.VALORMINRECOL, T.VALORMINRECOL13 "
                                         "FROM TABELAIRRF T ORDER BY T.DATAINICIAL"});
}  // namespace

TnData DataLimiteImpostosAntigos() { return *TnData::LerBR("31/12/2007"); }

TnRuvDMTabelaIRRF::TnRuvDMTabelaIRRF() {
  for (auto& c : controles_) {
    c = std::make_unique<TnControleImposto>(this);
    c->LimparImpostoGrupo();
    c->AddImpostoGrupo(TnControleImpostoConst::GrupoIRRF);
  }
}

std::int64_t TnRuvDMTabelaIRRF::CopiarFaixasAnteriores(const TnData& dataInicial) {
  return ExecutarSQLDireto(kSQLCopiarFaixas, {{"DATANOVA", dataInicial}, {"DATALIMITE", dataInicial}});
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMTabelaIRRF::nClientDataSetAfterOpen() {
  TnDMClientDataSet::nClientDataSetAfterOpen();
  LigarControles();
}

void TnRuvDMTabelaIRRF::LigarControles() {
  TnClientDataSet& ds = nClientDataSet();
  for (std::size_t i = 0; i < controles_.size(); ++i) {
    controles_[i]->SetCodigoImposto(&ds.FieldByName(kParesImpostoIRRF[i].codigo));
    controles_[i]->SetVariacaoImposto(&ds.FieldByName(kParesImpostoIRRF[i].variacao));
  }
}

// The required tax codes follow the date as it is typed and as it is left.
void TnRuvDMTabelaIRRF::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) ChecarConfigurarCampo(campo);
}

void TnRuvDMTabelaIRRF::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) ChecarConfigurarCampo(campo);
}

void TnRuvDMTabelaIRRF::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "DATAINICIAL")) AjustarObrigatoriosPorData();
}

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
    HabilitaDesabilitaActions(ActionsDataSet(), {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post},
                              false);
    DesabilitarCampos(*this, {"DEDUCAODEPEND", "DATAINICIAL"});
  }
  AddInfoDetalhe({"TnRuvDMFaixaIRRF", "DATAINICIAL", "DATAINICIAL", "FaixaIRRF", "Faixas do IRRF"});
  AddInfoDetalhe({"TnRuvDMFaixaIRRFPLR", "DATAINICIAL", "DATAINICIAL", "FaixaIRRFPLR",
                  "Faixas do IRRF Participação nos Lucros e Resultados"});
  LigarControles();
  for (auto& c : controles_) c->CriarControleImposto();
  if (httpExe)
    for (const TnParImposto& par : kParesImpostoIRRF) {
      GetDefinicao(par.codigo).SetLinkLookupDataSetNome(kLookupWebImpostoIRRF);
      GetDefinicao(par.variacao).SetLinkLookupDataSetNome(kLookupWebImpostoIRRF);
    }
  AjustarObrigatoriosPorData();
}

// ---------------------------------------------------------------- checks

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
  if (nMessageDlg(kMsgMinimoRecolhimento13, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 1) {
    EntrarCampo("VALORMINRECOL13");
    Abort();
  }
}

// ---------------------------------------------------------------- saving

// Inside the save, so that a table is never left with half its brackets
// and brackets never outlive their table.
void TnRuvDMTabelaIRRF::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind == TnUpdateKind::ukDelete)
    ExecutarSQLDireto("DELETE FROM FAIXAIRRF WHERE DATAINICIAL = :D", {{"D", PegarValorDelta(delta, "DATAINICIAL")}});
}

void TnRuvDMTabelaIRRF::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukDelete) OferecerFaixasAnteriores(PegarValorDelta(delta, "DATAINICIAL"));
}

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

}  // namespace corvane

namespace nRuvDMTabelaIRRF_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTabelaIRRF>(corvane::kFatosTabelaIRRF),
                                   fw::Classe<corvane::TnRuvDCTabelaIRRF>(corvane::kFatosConsultaTabelaIRRF));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabelaIRRF_U
