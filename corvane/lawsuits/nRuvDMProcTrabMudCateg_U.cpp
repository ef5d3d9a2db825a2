/*
 * Describes the PROCTRABMUDCATEG module to the framework and checks a change row before it is
 * saved. ValidarDado runs the framework's checks, then compares the row with its parent contract,
 * partly through values read field by field and partly through a query of PROCTRABINFOCONTRATO.
 * The first failing check throws, so their order decides which message the user sees. The consult
 * class shares the table but has its own column list, and both classes are handed to the framework
 * by the unit object at the end.
 */
#include "nRuvDMProcTrabMudCateg_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "corvane/lawsuits/taxes/nRegrasTributosProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
// Sorting by the contract's key and then by SEQMUDCATEG keeps the changes of one contract
// together, in the order of their sequence.
constexpr TnFatosClasse kFatosMudCateg{
    .categoria = menu::kCadastros,
    .caption = "Mudança Categoria/Natureza Atividade",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABMUDCATEG",
    .sql = "SELECT T.* FROM PROCTRABMUDCATEG T "
           "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQMUDCATEG",
    .verificaSelecao = kChaveContratoProcTrab};
constexpr TnFatosClasse kFatosConsultaMudCateg = ConsultaDe(
    kFatosMudCateg,
    {.categoria = menu::kConsultaProcessoTrabalhista,
     .caption = "Mudança Categoria/Natureza Atividade",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQMUDCATEG, T.CODCATEG, "
            "T.NATATIVIDADE, T.DTMUDCATEGATIV FROM PROCTRABMUDCATEG T "
            "ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQMUDCATEG",
     .verificaSelecao = "CODIGOEMPRESA"});

constexpr int kVersao12MudCateg = 12;

// The layout is asked for the company of the row itself, not for the active one.
bool VersaoDaEmpresaMudCateg(const TnClientDataSet& ds) {
  return bookkeeping::TneSocialUtil::ConferirVersaoLeiaute(InteiroOuZeroTrib(ds, "CODIGOEMPRESA"), kVersao12MudCateg);
}

// A date's day, or the fallback when empty.
TnData DiaOuMudCateg(const TnValor& v, TnData padrao) { return v.EhNulo() ? padrao : v.ComoData(); }
}  // namespace

void TnRuvDMProcTrabMudCateg::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  // The consult attaches the same dictionary list, so a code reads alike in the form and in the
  // lookup.
  UsarListaDicionarioProcTrab(*this, "NATATIVIDADE", "DICNATATIVIDADE");
}

void TnRuvDMProcTrabMudCateg::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // Either indicator is enough: 1 + 0 passes and 0 + 0 is refused. The error names no field
  // because the answer lies in the contract, not in this row.
  if (InteiroDoContratoProcTrab(ds, "INDCATEG") + InteiroDoContratoProcTrab(ds, "INDNATATIV") == 0)
    throw std::runtime_error(kMsgMudancaNaoAnunciada);
  // Runs before the contract comparisons: category 102 with nature 1 is reported as an invalid
  // nature even when the contract's nature is also 1.
  ChecarNaturezaDaCategoria();
  const bool versao12 = VersaoDaEmpresaMudCateg(ds);
  if (versao12 && InteiroDoContratoProcTrab(ds, "NATATIVIDADE") == InteiroOuZeroTrib(ds, "NATATIVIDADE"))
    throw EnField("NATATIVIDADE", kMsgNaturezaIgualContrato);
  ChecarDataMudanca();
  if (versao12 && InteiroDoContratoProcTrab(ds, "CODCATEG") == InteiroOuZeroTrib(ds, "CODCATEG"))
    throw EnField("CODCATEG", kMsgCategoriaIgualContrato);
}

// Category 104 (domestic) is urban work, 102 (short-term rural) rural.
void TnRuvDMProcTrabMudCateg::ChecarNaturezaDaCategoria() {
  const TnClientDataSet& ds = nClientDataSet();
  const auto categoria = TnCategoriaeSocialEnum::ValueToEnum(InteiroOuZeroTrib(ds, "CODCATEG"));
  const int natureza = InteiroOuZeroTrib(ds, "NATATIVIDADE");
  // Nature 1 is urban and 2 is rural. Only the two contradictory pairs, 104 with 2 and 102 with 1,
  // are refused; other categories take either nature.
  if ((TnCategoriaeSocialEnum::EstaNoArray(categoria, {TnCategoriaeSocial::ce104}) && natureza == 2) ||
      (TnCategoriaeSocialEnum::EstaNoArray(categoria, {TnCategoriaeSocial::ce102}) && natureza == 1))
    throw EnField("NATATIVIDADE", kMsgNaturezaInvalida);
}

// An empty contract date takes the change date itself, so it never fails.
void TnRuvDMProcTrabMudCateg::ChecarDataMudanca() {
  const TnClientDataSet& ds = nClientDataSet();
  // Outside these layout rules the date is not compared with the contract at all.
  if (!bookkeeping::TneSocialUtil::ValidarLeiaute0102ComSentencaLeiaute0101(
          InteiroOuZeroTrib(ds, "CODIGOEMPRESA"), TextoTrib(ds, "NRPROCTRAB"), TextoTrib(ds, "CPFTRAB"),
          InteiroOuZeroTrib(ds, "IDESEQTRAB")))
    return;
  auto contrato = ExecutarSQL("SELECT DTADM, DTINICIO, DTDESLIG, INDCONTR FROM PROCTRABINFOCONTRATO WHERE " +
                                  CondicaoContratoProcTrab(),
                              ParametrosContratoProcTrab(ds), 1);
  const TnField& campo = ds.FieldByName("DTMUDCATEGATIV");
  const TnData mudanca = campo.EhNulo() ? TnData() : campo.ComoData();
  const bool achou = !contrato->IsEmpty();
  const TnData admissao = achou ? DiaOuMudCateg(contrato->FieldByName("DTADM").Valor(), mudanca) : mudanca;
  const TnData inicio = achou ? DiaOuMudCateg(contrato->FieldByName("DTINICIO").Valor(), mudanca) : mudanca;
  const TnData desligamento = achou ? DiaOuMudCateg(contrato->FieldByName("DTDESLIG").Valor(), mudanca) : mudanca;
  // Without a contract row the indicator stays empty, so neither of the tests below can throw.
  const std::string indicador = achou ? TextoTrib(*contrato, "INDCONTR") : std::string();
  // The lower bound is inclusive and both dates count: with an admission on 01/02/2024, a change
  // on 31/01/2024 is too early and one on 01/02/2024 passes.
  const bool antesDoInicio = (!inicio.EhZero() && mudanca < inicio) || (!admissao.EhZero() && mudanca < admissao);
  if (indicador == "0" && antesDoInicio) throw EnField("DTMUDCATEGATIV", kMsgDataMudancaSemDesligamento);
  // The termination day itself is accepted. With a termination on 30/06/2024, a change on
  // 01/07/2024 fails for indicator 1 and passes for indicator 0, which has no upper bound.
  if (indicador == "1" && (antesDoInicio || mudanca > desligamento))
    throw EnField("DTMUDCATEGATIV", kMsgDataMudancaComDesligamento);
}

void TnRuvDCProcTrabMudCateg::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  // The sequence is hidden but stays in the SELECT, which also sorts by it.
  GetDefinicao("SEQMUDCATEG").SetVisible(false);
  GetDefinicao("NATATIVIDADE").SetExpressao(TnSlotExpressao::Enabled, "");
  GetDefinicao("NATATIVIDADE").SetExpressao(TnSlotExpressao::Clear, "");
  UsarListaDicionarioProcTrab(*this, "NATATIVIDADE", "DICNATATIVIDADE");
}

}  // namespace corvane

namespace nRuvDMProcTrabMudCateg_U {
namespace {
// The facts are constexpr, so they are ready before this object is constructed at start-up.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMProcTrabMudCateg>(corvane::kFatosMudCateg),
                                   fw::Classe<corvane::TnRuvDCProcTrabMudCateg>(corvane::kFatosConsultaMudCateg));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabMudCateg_U
