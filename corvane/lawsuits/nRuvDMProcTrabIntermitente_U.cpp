/*
 * Guards the worked-day rows of a contract at three moments. Before a save, ValidarDado checks the
 * period, hours, day and duplicates, and may empty the hours. Before a delete, the rows left in
 * the competence are counted, and after an applied change the contract's hours may be cleared in
 * the table. The hour rules all depend on EhClassificacao22ProcTrab, which reads the company's
 * eSocial configuration. The period and clearing statements run by name, so they work only once
 * the unit at the end has registered them.
 */
#include "nRuvDMProcTrabIntermitente_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/lawsuits/taxes/nRegrasTributosProcTrab_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosIntermitente{
    .categoria = menu::kCadastros,
    .caption = "Intermitente",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABINTERMITENTE",
    .sql = "SELECT T.* FROM PROCTRABINTERMITENTE T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, "
           "T.IDESEQTRAB, T.SEQUENCIA, T.COMPET, T.SEQINTERMITENTE",
    .verificaSelecao = kChaveContratoProcTrab};
// Sorted like the key in ChavePrimaria, which has no competence; the form's rows above are grouped
// by COMPET first.
constexpr TnFatosClasse kFatosTwinIntermitente{
    .categoria = menu::kCadastros,
    .caption = "Intermitente",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseCabecalhoProcTrab,
    .tabela = "PROCTRABINTERMITENTE",
    .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.COMPET, T.SEQINTERMITENTE, "
           "T.DIATRABALHADO, T.HORASTRABALHADAS FROM PROCTRABINTERMITENTE T ORDER BY T.CODIGOEMPRESA, "
           "T.NRPROCTRAB, T.CPFTRAB, T.IDESEQTRAB, T.SEQUENCIA, T.SEQINTERMITENTE",
    .verificaSelecao = kChaveContratoProcTrab};

constexpr const char* kSQLPeriodoIntermitente = "ProcTrabPeriodoIntermitente";
constexpr const char* kTextoPeriodoIntermitente =
    "SELECT COMPINI, COMPFIM FROM PROCTRABINFOCONTRATO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND "
    "NRPROCTRAB = :pNRPROCTRAB AND CPFTRAB = :pCPFTRAB AND IDESEQTRAB = :pIDESEQTRAB AND SEQUENCIA = :pSEQUENCIA";
// The filter stops at the contract and names no COMPET, so a change in one month clears the hours
// of all its months.
constexpr const char* kSQLLimparHorasIntermitente = "ProcTrabLimparHorasIntermitente";
constexpr const char* kTextoLimparHorasIntermitente =
    "UPDATE PROCTRABINTERMITENTE SET HORASTRABALHADAS = NULL WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND "
    "NRPROCTRAB = :pNRPROCTRAB AND CPFTRAB = :pCPFTRAB AND IDESEQTRAB = :pIDESEQTRAB AND SEQUENCIA = :pSEQUENCIA";

// Its parameters carry the plain column names, without the p prefix of the two named statements,
// so the two sets of parameters cannot be swapped.
constexpr const char* kCondicaoCompetenciaIntermitente =
    "CODIGOEMPRESA = :CODIGOEMPRESA AND NRPROCTRAB = :NRPROCTRAB AND CPFTRAB = :CPFTRAB AND "
    "IDESEQTRAB = :IDESEQTRAB AND SEQUENCIA = :SEQUENCIA AND COMPET = :COMPET";

// These five columns must match the p parameters of both named statements above.
constexpr const char* kCamposContratoIntermitente[] = {"CODIGOEMPRESA", "NRPROCTRAB", "CPFTRAB", "IDESEQTRAB", "SEQUENCIA"};

// The contract key as pCAMPO parameters, from a value reader.
template <class Ler>
TnParametros ParametrosPIntermitente(Ler ler) {
  // SEQUENCIA, for example, becomes pSEQUENCIA. The reader is passed in because the key comes from
  // the dataset in the period check and from the delta after an update.
  TnParametros p;
  for (const char* c : kCamposContratoIntermitente) p.Adicionar(std::string("p") + c, ler(c));
  return p;
}

// Binds every parameter of kCondicaoCompetenciaIntermitente: the contract key plus the row's
// competence.
TnParametros ParametrosCompetenciaIntermitente(const TnClientDataSet& ds) {
  TnParametros p = ParametrosContratoProcTrab(ds);
  p.Adicionar("COMPET", ds.FieldByName("COMPET").Valor());
  return p;
}

// Turns null into the zero date, so the period can be compared without separate null cases.
TnData DataOuZeroIntermitente(const TnValor& v) { return v.EhNulo() ? TnData() : v.ComoData(); }
}  // namespace

// The existence test comes first, so the configuration is only fetched for a company that has one.
// A company without it counts as not 22, and its hours are emptied.
bool EhClassificacao22ProcTrab(int codigoEmpresa) {
  bookkeeping::TnESocial& esocial = bookkeeping::eSocialRuv();
  return esocial.TemCFGEmpresa(codigoEmpresa) && esocial.PegarCFGEmpresa(codigoEmpresa).classifTrib == 22;
}

// The framework's checks run first, and the first failure throws and ends the sequence.
// ChecarHoras is the exception: it changes the row and lets the save go on. The database lookup
// for a duplicate comes last, when the competence and day have already passed.
void TnRuvDMProcTrabIntermitente::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarPeriodo();
  ChecarHoras();
  ChecarDia();
  const TnClientDataSet& ds = nClientDataSet();
  // While editing, the saved row itself would match its own day and be refused, so the lookup is
  // for new rows only.
  if (ds.State() != TnDataSetState::dsInsert) return;
  TnParametros p = ParametrosCompetenciaIntermitente(ds);
  p.Adicionar("DIATRABALHADO", ds.FieldByName("DIATRABALHADO").Valor());
  if (PegarTemRegistro("PROCTRABINTERMITENTE", "CODIGOEMPRESA",
                       std::string(kCondicaoCompetenciaIntermitente) + " AND DIATRABALHADO = :DIATRABALHADO", p))
    throw std::runtime_error(kMsgDiaJaCadastrado);
}

// A contract not found gives the zero date as both bounds.
void TnRuvDMProcTrabIntermitente::ChecarPeriodo() {
  const TnClientDataSet& ds = nClientDataSet();
  auto periodo = ExecutarSQL(kSQLPeriodoIntermitente,
                             ParametrosPIntermitente([&ds](const char* c) { return ds.FieldByName(c).Valor(); }), 1);
  const TnData inicial = periodo->IsEmpty() ? TnData() : DataOuZeroIntermitente(periodo->FieldByName("COMPINI").Valor());
  const TnData final = periodo->IsEmpty() ? TnData() : DataOuZeroIntermitente(periodo->FieldByName("COMPFIM").Valor());
  const TnData compet = DataOuZeroIntermitente(ds.FieldByName("COMPET").Valor());
  // Both bounds are inclusive. With a period of 01/01/2023 to 01/02/2025, those two competences
  // pass, while 01/12/2022 and 01/03/2025 are refused. A missing final date becomes the zero date,
  // so any later competence is refused.
  if (compet < inicial || compet > final) throw EnField("COMPET", kMsgCompetenciaForaProcesso);
}

void TnRuvDMProcTrabIntermitente::ChecarHoras() {
  TnClientDataSet& ds = nClientDataSet();
  TnField& horas = ds.FieldByName("HORASTRABALHADAS");
  // Null hours return before the configuration is looked at.
  if (horas.EhNulo() || EhClassificacao22ProcTrab(InteiroOuZeroTrib(ds, "CODIGOEMPRESA"))) return;
  // Only the message depends on the host; Clear below runs either way. For a company of
  // classification 99, 480 is told and emptied, and a 0 in the web executable is emptied silently.
  if (!(EhHttpExe() && horas.ComoInteger() == 0)) nMessageDlg(kMsgHoraSoClassificacao22, TnTipoDialogo::Informacao, {"Ok"});
  horas.Clear();
}

void TnRuvDMProcTrabIntermitente::ChecarDia() {
  const TnClientDataSet& ds = nClientDataSet();
  const int dia = InteiroOuZeroTrib(ds, "DIATRABALHADO");
  // Day 0 is accepted as a row without a day yet, such as the empty sequence 1 made when the
  // contract is saved.
  if (dia <= 0) return;
  const TnData compet = DataOuZeroIntermitente(ds.FieldByName("COMPET").Valor());
  // Year and month come from the competence: day 29 passes for 02/2024 and fails for 02/2023.
  if (!TnData::Validar(compet.Ano(), compet.Mes(), dia)) throw EnField("DIATRABALHADO", kMsgDiaInvalido);
}

void TnRuvDMProcTrabIntermitente::nClientDataSetBeforeDelete() {
  const TnClientDataSet& ds = nClientDataSet();
  // The row being deleted is still in the table and is counted, so 1 means it is the last of its
  // competence. The message only informs; the delete goes on.
  if (PegarQtdRegistro("PROCTRABINTERMITENTE", "*", kCondicaoCompetenciaIntermitente, ParametrosCompetenciaIntermitente(ds)) <= 1)
    nMessageDlg(kMsgQuantidadeMesesMenor, TnTipoDialogo::Informacao, {"Ok"});
  TnDMClientDataSet::nClientDataSetBeforeDelete();
}

// Runs inside the framework's apply: a failure fails the apply.
void TnRuvDMProcTrabIntermitente::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  // Inserts and deletes leave the other rows' hours alone. Company and key are read from the
  // delta, which describes the row being applied, not from the dataset's current row.
  if (kind == TnUpdateKind::ukModify &&
      !EhClassificacao22ProcTrab(static_cast<int>(PegarValorDelta(delta, "CODIGOEMPRESA").ComoInteger())))
    ExecutarSQLDireto(Contexto().Conexao(), kSQLLimparHorasIntermitente,
                      ParametrosPIntermitente([&delta](const char* c) { return PegarValorDelta(delta, c); }));
  // Outside the condition, so inserts and deletes refresh the open instances too.
  AtualizarDM(kClasseProcTrabIntermitente);
}

// The base configuration runs first, so the visibility set here has the last word.
void TnRuvDCProcTrabIntermitente::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  for (const char* campo : {"NRPROCTRAB", "CPFTRAB", "IDESEQTRAB", "SEQUENCIA", "COMPET"})
    GetDefinicao(campo).SetVisible(true);
}

}  // namespace corvane

namespace nRuvDMProcTrabIntermitente_U {
namespace {
// Ties each statement name to its text and each class to its facts. A name used with ExecutarSQL
// or ExecutarSQLDireto above has to be listed here as well.
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {{corvane::kSQLPeriodoIntermitente, corvane::kTextoPeriodoIntermitente},
              {corvane::kSQLLimparHorasIntermitente, corvane::kTextoLimparHorasIntermitente}}},
    fw::Classe<corvane::TnRuvDMProcTrabIntermitente>(corvane::kFatosIntermitente),
    fw::Classe<corvane::TnRuvDCProcTrabIntermitente>(corvane::kFatosTwinIntermitente));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMProcTrabIntermitente_U
