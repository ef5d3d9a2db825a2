/*
 * Maintains a company's convocation periods and refuses changes that would break them. Saving
 * checks first that no worker is registered for the period, then the order of its dates, then that
 * no other period of the company has the same two dates; deletion repeats the first check.
 * Whenever the current row changes or the detail is created, the row's company and period are
 * handed to the list of available workers, while the list of convoked workers follows through its
 * key columns. Two further classes serve consultation, one of the periods and one of the workers'
 * convocations. The fact constants are tied to their classes in the unit object at the end.
 */
#include "nRuvDMConvocacaoIntermitente_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMConvIntermitenteDetFunc_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosConvocacaoIntermitente{
    .categoria = menu::kIntermitente,
    .caption = "Período Convocação",
    .ordem = 10,
    .tabela = "CONVOCACAOINTERMITENTE",
    .sql = "SELECT T.* FROM CONVOCACAOINTERMITENTE T ORDER BY T.CODIGOEMPRESA, T.CODIGOCONVOCACAO"};
constexpr TnFatosClasse kFatosConsultaConvocacaoIntermitente =
    ConsultaDe(kFatosConvocacaoIntermitente, {.categoria = menu::kConsultaHistoricos,
                                              .caption = "Consulta Convocação",
                                              .ordem = 100,
                                              .direito = TnDireitoClasse::NaoControlado});
// Period and contract are joined by company as well as code, because the codes repeat between
// companies. The joins are inner, so a registration without its period, contract or person isn't
// shown, nor is one whose contract has a category other than 111.
constexpr TnFatosClasse kFatosConsultaConvocacaoFuncContr{
    .categoria = menu::kConsultaHistoricos,
    .caption = "Consulta do Histórico de Convocação",
    .ordem = 100,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FUNCCONTRINTERMITENTE",
    .sql = "Select t_t.CodigoEmpresa, t_t.CodigoFuncContr, t_t.CodigoConvocacao, CI.Descricao, CI.DataInicial, "
           "CI.DataFinal, t_t.DataPagamento, FP.CPFFUNC, FP.NOMEFUNC from FuncContrIntermitente t_t join ConvocacaoIntermitente "
           "CI on CI.CodigoConvocacao = t_t.CodigoConvocacao and CI.CodigoEmpresa = t_t.CodigoEmpresa join "
           "FuncContrato FC on FC.CodigoEmpresa = t_t.CodigoEmpresa and FC.CodigoFuncContr = t_t.CodigoFuncContr "
           "join FuncPessoa FP on FC.CodigoFuncPessoa = FP.CodigoFuncPessoa where FC.CategESocial = 111"};

int InteiroPeriodoConvocacao(const TnClientDataSet& ds, const char* nome) {
  return InteiroOuZero(ds.FieldByName(nome));
}

// Company and code are read from the current row, so the caller must have the cursor on the period
// being saved or deleted. A null code is looked up as 0.
void ValidarVinculoPeriodoConvocacao(const TnClientDataSet& ds) {
  ValidaConvocacaoFuncionario(InteiroPeriodoConvocacao(ds, "CODIGOEMPRESA"), InteiroPeriodoConvocacao(ds, "CODIGOCONVOCACAO"));
}
}  // namespace

void ValidaConvocacaoFuncionario(int empresa, int convocacao) {
  // One registration is enough to lock the period. Both keys are needed: a worker convoked for
  // period 1 of company 20 must not lock period 1 of company 1.
  if (PegarTemRegistro("FUNCCONTRINTERMITENTE", "CODIGOEMPRESA",
                       "CodigoEmpresa = :EMPRESA and CodigoConvocacao = :CONVOCACAO",
                       {{"EMPRESA", empresa}, {"CONVOCACAO", convocacao}}))
    throw EnField("CODIGOCONVOCACAO", kMsgConvocacaoVinculada);
}

// The workers still available and those convoked for the period, beside
// its fields on every face.
void TnRuvDMConvocacaoIntermitente::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // Linked by company alone, because an available worker has no registration that could carry the
  // period. MostrarDisponiveis passes the period separately.
  AddInfoDetalhe({.classe = kClasseConvIntermitenteDetFunc,
                  .camposMestre = "CODIGOEMPRESA",
                  .camposDetalhe = "CODIGOEMPRESA",
                  .nome = {},
                  .titulo = "Funcionários disponíveis para convocação"});
  // Here the registrations carry the period code, so the two linked columns are enough to follow
  // the row.
  AddInfoDetalhe({.classe = "TnRuvDMFuncContrIntermitente",
                  .camposMestre = "CODIGOEMPRESA;CODIGOCONVOCACAO",
                  .camposDetalhe = "CODIGOEMPRESA;CODIGOCONVOCACAO",
                  .nome = {},
                  .titulo = "Funcionários convocados"});
}

void TnRuvDMConvocacaoIntermitente::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // Checked before the dates, so a linked period answers with the link message whatever else is
  // wrong. It refuses any edit of such a period, even one of the description alone.
  ValidarVinculoPeriodoConvocacao(nClientDataSet());
  ChecarDatas();
  ChecarMesmoPeriodo();
}

void TnRuvDMConvocacaoIntermitente::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  // Throwing before the deletion keeps the row, and with it the period that the registrations
  // refer to.
  ValidarVinculoPeriodoConvocacao(nClientDataSet());
}

// The available workers are those of the period the row shows.
void TnRuvDMConvocacaoIntermitente::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  // The detail of available workers is picked out by class name; the other one needs nothing here
  // because its link columns include the period.
  for (TnDMClientDataSet* detalhe : Detalhes())
    if (IguaisSemCaixa(detalhe->NomeClasse(), kClasseConvIntermitenteDetFunc)) MostrarDisponiveis(*detalhe);
}

void TnRuvDMConvocacaoIntermitente::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMClientDataSet::DepoisCriarDetalhe(detalhe, info);
  // A detail created after the cursor settled has missed that scroll, so it gets the current
  // period now.
  if (IguaisSemCaixa(info.classe, kClasseConvIntermitenteDetFunc)) MostrarDisponiveis(detalhe);
}

void TnRuvDMConvocacaoIntermitente::MostrarDisponiveis(TnDMClientDataSet& detalhe) {
  auto* disponiveis = dynamic_cast<TnRuvDMConvIntermitenteDetFunc*>(&detalhe);
  const TnClientDataSet& ds = nClientDataSet();
  // While a row is being inserted or edited its key may be incomplete, so the detail keeps the
  // last period shown until the dataset is browsing again.
  if (!disponiveis || ds.State() != TnDataSetState::dsBrowse) return;
  const bool semLinha = ds.IsEmpty();
  // Without a row there is no key to read: the company comes from the module and the period is 0,
  // so the detail doesn't stay on a period that is gone.
  disponiveis->MostrarConvocacao(semLinha ? CodigoEmpresaDM() : InteiroPeriodoConvocacao(ds, "CODIGOEMPRESA"),
                                 semLinha ? 0 : InteiroPeriodoConvocacao(ds, "CODIGOCONVOCACAO"));
}

void TnRuvDMConvocacaoIntermitente::ChecarDatas() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& inicial = ds.FieldByName("DATAINICIAL");
  const TnField& final = ds.FieldByName("DATAFINAL");
  // Equal dates pass, so 20/03 to 20/03 is a valid one-day period. A missing date isn't judged
  // here.
  if (!inicial.EhNulo() && !final.EhNulo() && inicial.ComoData() > final.ComoData())
    throw EnField("DATAINICIAL", kMsgConvocacaoInicialMaiorFinal);
}

// Another period of the company with both dates the same; the row being
// saved again is left out, so an unchanged period saves.
void TnRuvDMConvocacaoIntermitente::ChecarMesmoPeriodo() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("DATAINICIAL").EhNulo() || ds.FieldByName("DATAFINAL").EhNulo()) return;
  // Both dates must match. Beside a period of 10/03 to 16/03, another of 10/03 to 17/03 or 12/03
  // to 18/03 is accepted although the days overlap.
  std::string sql =
      "SELECT 1 FROM CONVOCACAOINTERMITENTE CI WHERE CI.CODIGOEMPRESA = :pCodigoEmpresa AND CI.DATAINICIAL = "
      ":pDataInicial AND CI.DATAFINAL = :pDataFinal";
  TnParametros p{{"pCodigoEmpresa", InteiroPeriodoConvocacao(ds, "CODIGOEMPRESA")},
                 {"pDataInicial", ds.FieldByName("DATAINICIAL").ComoData()},
                 {"pDataFinal", ds.FieldByName("DATAFINAL").ComoData()}};
  // The old value is the code under which the row is still stored, even if the edit changed it. A
  // new row has no stored self to leave out, so the value stays null and every match counts.
  const TnValor propria =
      ds.State() == TnDataSetState::dsInsert ? TnValor() : ds.FieldByName("CODIGOCONVOCACAO").OldValue();
  if (!propria.EhNulo()) {
    sql += " AND CI.CODIGOCONVOCACAO <> :pPropria";
    p.Adicionar("pPropria", propria);
  }
  if (!ExecutarSQL(sql, p, 1)->IsEmpty()) throw EnField("DATAINICIAL", kMsgConvocacaoMesmoPeriodo);
}

void TnRuvDCConvocacaoIntermitente::nClientDataSetBeforeDelete() {
  TnDMConsulta::nClientDataSetBeforeDelete();
  ValidarVinculoPeriodoConvocacao(nClientDataSet());
}

// The period's and the person's columns come from the joined tables.
void TnRuvDCConvocacaoFuncContrIntermitente::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  const std::pair<const char*, const char*> legendas[] = {{"DESCRICAO", "Descrição"},
                                                          {"DATAINICIAL", "Data Inicial"},
                                                          {"DATAFINAL", "Data Final"},
                                                          {"DATAPAGAMENTO", "Data Pagamento"},
                                                          {"CPFFUNC", "CPF"},
                                                          {"NOMEFUNC", "Nome"}};
  // FindField allows a column to be absent, and such a column is skipped. The legend goes to both
  // the field and its definition so that the two agree.
  for (const auto& [campo, legenda] : legendas)
    if (TnField* f = nClientDataSet().FindField(campo)) {
      f->DisplayLabel = legenda;
      GetDefinicao(campo).SetDisplayLabel(legenda);
    }
}

}  // namespace corvane

namespace nRuvDMConvocacaoIntermitente_U {
namespace {
// Pairs each class with its facts. The empty first argument means this unit has no start-up
// routine of its own.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMConvocacaoIntermitente>(corvane::kFatosConvocacaoIntermitente),
    fw::Classe<corvane::TnRuvDCConvocacaoIntermitente>(corvane::kFatosConsultaConvocacaoIntermitente),
    fw::Classe<corvane::TnRuvDCConvocacaoFuncContrIntermitente>(corvane::kFatosConsultaConvocacaoFuncContr));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMConvocacaoIntermitente_U
