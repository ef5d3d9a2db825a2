/*
 * Validates and registers the processes that explain why income tax was not withheld on a lawsuit
 * payment. Outside an import, a save first confirms the revenue code of the parent row, then runs
 * the framework's checks, then tests the length of the process number and looks it up in the
 * registry of judicial and administrative processes. The code found there is what ties a
 * suspension indicator to that process. The module also opens the next level of the chain, the
 * values of each process, as its detail.
 */
#include "nRuvDMFuncProcessoTrabInfoProcRet_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosInfoProcRet{
    .categoria = menu::kCadastros,
    .caption = "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABINFOPROCRET",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABINFOPROCRET T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQINFOPROCRET",
    .criarMenu = false,
    .verificaSelecao = "CODIGOEMPRESA"};
constexpr TnFatosClasse kFatosConsultaInfoProcRet = ConsultaDe(
    kFatosInfoProcRet,
    {.categoria = menu::kCadastros,
     .caption = "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, "
            "T.SEQINFOPROCRET, T.TPPROCRET, T.NRPROCRET, T.CODSUSP FROM FUNCPROCESSOTRABINFOPROCRET T ORDER BY "
            "T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQINFOPROCRET",
     .criarMenu = false,
     .verificaSelecao = "CODIGOEMPRESA,NRPROCTRAB,IDESEQTRAB,DATAPGTO,CPFTRAB,SEQINFOCRIRRF,SEQINFOPROCRET"});

// The lengths of an administrative or judicial process number, of any kind.
constexpr std::size_t kTamanhosProcessoRet[] = {17, 20, 21};
}  // namespace

void TnRuvDMFuncProcessoTrabInfoProcRet::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  // The same key list serves both sides of the link, so the detail table must carry these columns
  // under the same names.
  AddInfoDetalhe({"TnRuvDMFuncProcessoTrabInfoValores", kChaveProcRetTrib, kChaveProcRetTrib,
                  "FuncProcessoTrabInfoValores",
                  "Valores Relacionados a não Retenção de Tributos ou a Depósitos Judiciais"});
}

void TnRuvDMFuncProcessoTrabInfoProcRet::ValidarDado() {
  // An import runs the framework's checks alone, so a number that is not in the registry can be
  // loaded.
  if (Importacao()) return TnDMTributoProcTrab::ValidarDado();
  // Runs ahead of the framework's checks, so a row under the wrong revenue code is refused for
  // that reason first; the error falls on the sequence field named here.
  ChecarReceitaDecisaoJT(nClientDataSet(), "SEQINFOPROCRET");
  TnDMTributoProcTrab::ValidarDado();
  ChecarNumeroProcesso();
  ChecarRegistroS1070();
}

void TnRuvDMFuncProcessoTrabInfoProcRet::ChecarNumeroProcesso() {
  const TnField& numero = nClientDataSet().FieldByName("NRPROCRET");
  // A null number counts as length 0, which is not in the list, so it is refused as well. Every
  // character counts, punctuation included.
  const std::size_t tamanho = numero.EhNulo() ? 0 : numero.ComoString().size();
  for (std::size_t valido : kTamanhosProcessoRet)
    if (tamanho == valido) return;
  throw EnField("NRPROCRET", kMsgDigitosProcessoRet);
}

void TnRuvDMFuncProcessoTrabInfoProcRet::ChecarRegistroS1070() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor empresa(InteiroOuZeroTrib(ds, "CODIGOEMPRESA"));
  const TnValor numero(ds.FieldByName("NRPROCRET").ComoString());
  // Reads the registry's code for the company and number, not just whether a row exists, because
  // the suspension lookup below needs it as a key.
  const TnValor processo = PegarValorCampo("PROCESSOJUDADM", "CODIGOPROCESSOJUDADM",
                                           "CODIGOEMPRESA = :CODIGOEMPRESA AND NUMEROPROC = :NUMEROPROC",
                                           {{"CODIGOEMPRESA", empresa}, {"NUMEROPROC", numero}});
  if (processo.EhNulo()) throw EnField("NRPROCRET", kMsgProcessoRetSemS1070);
  const TnField& suspensao = ds.FieldByName("CODSUSP");
  // The suspension code is optional; without one the registered process is enough.
  if (suspensao.EhNulo()) return;
  // The process code is part of the filter, so an indicator that belongs only to another process
  // of the same company does not count.
  const bool indicada = PegarTemRegistro(
      "PROCESSOJUDADMINDICSUSP", "CODIGOINDICSUSP",
      "CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPROCESSOJUDADM = :CODIGOPROCESSOJUDADM AND "
      "CODIGOINDICSUSP = :CODIGOINDICSUSP",
      {{"CODIGOEMPRESA", empresa},
       {"CODIGOPROCESSOJUDADM", processo},
       {"CODIGOINDICSUSP", TnValor(std::to_string(suspensao.ComoInt64()))}});
  if (!indicada) throw EnField("CODSUSP", kMsgSuspensaoSemS1070);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoProcRet_U {
namespace {
// The facts are constexpr, so they are ready before this object is built during static
// initialisation.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabInfoProcRet>(corvane::kFatosInfoProcRet),
    fw::Classe<corvane::TnRuvDCFuncProcessoTrabInfoProcRet>(corvane::kFatosConsultaInfoProcRet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabInfoProcRet_U
