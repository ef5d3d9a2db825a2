/*
 * Keeps the monthly calculation bases of a lawsuit contract, decides which FGTS columns the form
 * shows and refuses months or amounts that do not fit the contract. Two groups of FGTS columns
 * exclude each other, according to the layout in force for the company. On saving, ValidarDado
 * runs the framework's checks, then the month, the social security base, the FGTS amounts through
 * ChecarFGTS and last the contract's repercussion; the first failure ends the save with an
 * exception. A second class shows the table for consultation.
 */
#include "nRuvDMProcTrabBasesCalculo_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/lawsuits/taxes/nRegrasTributosProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosBasesCalculo{
    .categoria = menu::kCadastros,
    .caption = "Bases de Cálculo",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABBASESCALCULO",
    .sql = "SELECT T.* FROM PROCTRABBASESCALCULO T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, "
           "T.IDESEQTRAB, T.SEQUENCIA, T.COMPET",
    .verificaSelecao = kChaveContratoProcTrab};
// The query lists its columns one by one and takes the FGTS columns of the older group only.
constexpr TnFatosClasse kFatosConsultaBasesCalculo = ConsultaDe(
    kFatosBasesCalculo,
    {.categoria = menu::kConsultaProcessoTrabalhista,
     .caption = "Bases de Cálculo",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.COMPET, T.BASECPMENSAL, "
            "T.BASECPDECIMO, T.BASEFGTSMENSAL, T.BASEFGTSDECIMO, T.AGENTENOCIVO, T.BCFGTSGUIA, T.BCFGTSGUIADECIMO, "
            "T.PAGDIRETO, T.CODCATEG, T.VRBCPREV FROM PROCTRABBASESCALCULO T ORDER BY T.CODIGOEMPRESA, "
            "T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.COMPET",
     .verificaSelecao = "CODIGOEMPRESA"});

// The FGTS columns of the layouts before S-1.2 (A) and of S-1.2 (B).
constexpr const char* kGrupoABases[] = {"BASEFGTSMENSAL", "BASEFGTSDECIMO", "PAGDIRETO", "BCFGTSGUIA", "BCFGTSGUIADECIMO"};
constexpr const char* kGrupoBBases[] = {"VRBCFGTSDECANT", "VRBCFGTSSEFIP", "VRBCFGTSPROCTRAB"};
constexpr const char* kConvivenciaBases = "EXTERNO('VALIDARDATACONVIVENCIAPROCTRAB', [CODIGOEMPRESA])";
}  // namespace

void TnRuvDMProcTrabBasesCalculo::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Under HTTP the choice is an expression on the row's CODIGOEMPRESA. Otherwise it is settled
  // once, here, from the active company.
  if (EhHttpExe()) {
    for (const char* c : kGrupoABases) GetDefinicao(c).SetExpressao(TnSlotExpressao::Visible, kConvivenciaBases);
    // The negation of the same expression, so one group shows exactly when the other is hidden.
    for (const char* c : kGrupoBBases)
      GetDefinicao(c).SetExpressao(TnSlotExpressao::Visible, std::string("NOT(") + kConvivenciaBases + ")");
    // The same limit as in ChecarFGTS, which checks it again on saving; the two dates must change
    // together.
    GetDefinicao("VRBCFGTSDECANT").SetExpressao(TnSlotExpressao::Enabled, "MENORQUE(COMPET, '01/03/2024')");
    return;
  }
  const bool s12 = bookkeeping::TneSocialUtil::EhLeiauteSimplificado01_02_00(PegarEmpresaAtiva());
  for (const char* c : kGrupoABases) GetDefinicao(c).SetVisible(!s12);
  for (const char* c : kGrupoBBases) GetDefinicao(c).SetVisible(s12);
}

void TnRuvDMProcTrabBasesCalculo::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("COMPET");
  // Brought to the first day of the month before the comparison. With COMPFIM at 2025-02-01, a
  // COMPET of 2025-02-20 becomes 2025-02-01 and still falls within the period.
  const TnData mes = compet.EhNulo() ? TnData() : compet.ComoData().InicioDoMes();
  TnParametros periodo = ParametrosContratoProcTrab(ds);
  periodo.Adicionar("PCOMPET", TnValor(mes));
  if (PegarQtdRegistro(kTabelaContratoProcTrab, "*",
                       CondicaoContratoProcTrab() + " AND :PCOMPET BETWEEN COMPINI AND COMPFIM", periodo) < 1)
    throw EnField("COMPET", kMsgCompetenciaForaProcesso);
  // The social security base may be left out only while the contract has no category change; the
  // table is queried only when the field is not filled.
  if (!PreenchidoTrib(ds, "VRBCPREV") &&
      PegarQtdRegistro("PROCTRABMUDCATEG", "*", CondicaoContratoProcTrab(), ParametrosContratoProcTrab(ds)) > 0)
    throw EnField("VRBCPREV", kMsgBasePrevNula);
  ChecarFGTS();
  const int repercussao = InteiroDoContratoProcTrab(ds, "INDREPERC");
  // Repercussion 2 or 3 admits no bases at all, so this error names no field. Coming last, it
  // shows only when the fields themselves have passed.
  if (repercussao == 2 || repercussao == 3) throw std::runtime_error(kMsgBasesSemRepercussao);
}

void TnRuvDMProcTrabBasesCalculo::ChecarFGTS() {
  TnClientDataSet& ds = nClientDataSet();
  // True when VRBCFGTSPROCTRAB is filled. The two other amounts of the S-1.2 group depend on it:
  // neither is accepted alone.
  const bool naoDeclarada = PreenchidoTrib(ds, "VRBCFGTSPROCTRAB");
  if (!naoDeclarada && PreenchidoTrib(ds, "VRBCFGTSSEFIP")) throw EnField("VRBCFGTSSEFIP", kMsgFGTSNaoDeclaradaMinima);
  if (!PreenchidoTrib(ds, "VRBCFGTSDECANT")) return;
  const TnField& compet = ds.FieldByName("COMPET");
  // March 2024 itself is already refused; 2024-02-01 is the last month that passes.
  if (!compet.EhNulo() && compet.ComoData() >= TnData::DeAnoMesDia(2024, 3, 1)) {
    // Cleared before the throw: this save fails, but the value is gone from the row and the next
    // attempt does not stop here again.
    ds.FieldByName("VRBCFGTSDECANT").Clear();
    throw EnField("VRBCFGTSDECANT", kMsgDecAntAPartirDe032024);
  }
  if (!naoDeclarada) throw EnField("VRBCFGTSDECANT", kMsgFGTSNaoDeclaradaMinima);
}

void TnRuvDMProcTrabBasesCalculo::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  // Only informs: the dialog's answer is not read, so this message does not hold back the
  // deletion.
  nMessageDlg(kMsgQuantidadeMesesMenor, TnTipoDialogo::Informacao, {"Ok"});
}

void TnRuvDCProcTrabBasesCalculo::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  // Set after the base configuration, and only for the consultation; the editing form keeps its
  // own labels.
  GetDefinicao("BCFGTSGUIA").SetDisplayLabel("Base FGTS Mensal");
  GetDefinicao("BCFGTSGUIADECIMO").SetDisplayLabel("Base FGTS 13º Salário");
  GetDefinicao("PAGDIRETO").SetExpressao(TnSlotExpressao::Valor, "");
  GetDefinicao("PAGDIRETO").SetValorPadrao("1");
}

}  // namespace corvane

namespace nRuvDMProcTrabBasesCalculo_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMProcTrabBasesCalculo>(corvane::kFatosBasesCalculo),
    fw::Classe<corvane::TnRuvDCProcTrabBasesCalculo>(corvane::kFatosConsultaBasesCalculo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabBasesCalculo_U
