/*
 * Fills payroll engine requests from the driver's properties and runs them, one for the receipt
 * and one for the month. The two requests sit in separate pointers, calculoInterm_ and
 * calculoNormal_, and outlast their runs so that a caller can still read what they left. The
 * monthly one takes two calls, PrepararCalculoNormal and then IniciarCalculoNormal, while Executar
 * builds and runs in one. Both runs pass through Logado for their log rows. The update of the sent
 * marks stands apart and works on the database directly.
 */
#include "nruvOCalculoIntermitente_U.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nGravarEventoS1200_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleMemCalc_U.h"
#include "platform/framework/modules/nLogDB_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The driver's log rows carry its own name as the module's.
constexpr std::string_view kNomeLog = "TnruvOExecutarIntermitente";

// A timed step: its start row, then its end or failure row.
template <class TnPasso>
void Logado(bool logar, const char* texto, int tipo, TnPasso passo) {
  if (logar) LogDB(kNomeLog, true, 0, texto, tipo, 0);
  // The end row is written outside the try, so a passo that throws leaves a start row and a
  // failure row when logar is set, and the exception still reaches the caller.
  try {
    passo();
  } catch (...) {
    if (logar) LogDB(kNomeLog, false, kResultadoLogDBFalha, texto, tipo, 0);
    throw;
  }
  if (logar) LogDB(kNomeLog, false, kResultadoLogDBConcluido, texto, tipo, 0);
}

void CopiarMemoria(const TnControleMemCalc* controle, payroll::TCalculoFolha& calculo) {
  // Without a control the request keeps its own defaults. Desligado gives false and false,
  // Simulacao gives true and true, and another state gives true and false, so a simulation also
  // asks for the calculation memory.
  if (!controle) return;
  calculo.GerarMemoriaCalculo = controle->Estado() != TnEstadoMemCalc::Desligado;
  calculo.Simulado = controle->Estado() == TnEstadoMemCalc::Simulacao;
}

}  // namespace

TnruvOExecutarIntermitente::TnruvOExecutarIntermitente() = default;
TnruvOExecutarIntermitente::~TnruvOExecutarIntermitente() = default;

// The pointer belongs to calculoInterm_, so the next Executar invalidates it; fetch it again after
// each run.
TnAviso* TnruvOExecutarIntermitente::GerenteAviso() const {
  return calculoInterm_ ? &calculoInterm_->Avisos() : nullptr;
}

void TnruvOExecutarIntermitente::Executar() {
  // Dropping the old run before the ordering means that a failure in Processar leaves GerenteAviso
  // null instead of showing the previous receipt's messages.
  calculoInterm_.reset();
  {
    payroll::TnOrdenarEventos ordem;
    ordem.Processar();
  }
  // Stored in the member before it runs, so its messages stay within reach when ExecutarCalculo
  // throws.
  calculoInterm_ = std::make_unique<payroll::TCalculoFolha>();
  payroll::TCalculoFolha& c = *calculoInterm_;
  Logado(LogarDB, kTextoLogCalculoIntermitente, kTipoLogDBCalculo, [&] {
    c.CodigoTipoCalc = static_cast<int>(payroll::TnTipoCalculoFolha::tcIntermitente);
    c.TipoCalculo = payroll::kTipoCalculoMensal;
    c.Competencia = Compet;
    c.DataInicial = DataInicial;
    c.DataFinal = DataFinal;
    c.DataPgto = DataPgto;
    c.Empresas = Empresas;
    c.Estabelecimentos = Filiais;
    c.Organogramas = Organogramas;
    c.Contratos = Funcs;
    c.Sindicatos = Sindicatos;
    c.TiposContrato.clear();
    c.ValorA = CodigoGrupoProc;
    c.IndicadorA = true;
    c.DataPgtoCalculo = DataPgto;
    c.IndicadorB = true;
    c.Descricao = "Intermitente";
    c.IndicadorC = false;
    c.CodigoConvocacao = CodigoConvocacao;
    c.CodigoTipoCalcRecibo = 1;
    c.SeqReciboIntermitente = 1;
    // A zero payment date is still copied to both date fields above; this flag is what marks it as
    // absent.
    c.SemDataPgto = DataPgto.EhZero();
    c.IndicadorD = true;
    CopiarMemoria(ControleMemCalc, c);
    c.ExecutarCalculo(payroll::TnIntegrando::inRecibo);
  });
}

void TnruvOExecutarIntermitente::PrepararCalculoNormal(int empresa, int contrato, TnData competencia) {
  // Emptied first, so that if MontarCalculoNormal throws, IniciarCalculoNormal finds nothing and
  // cannot run the month of an earlier worker.
  calculoNormal_.reset();
  calculoNormal_ = payroll::TCalculoFolha::MontarCalculoNormal(empresa, contrato, payroll::TnTipoCalculoFolha::tcMensal,
                                                               competencia);
  calculoNormal_->IndicadorC = false;
  calculoNormal_->IndicadorD = true;
}

void TnruvOExecutarIntermitente::IniciarCalculoNormal() {
  if (!calculoNormal_) return;
  payroll::TCalculoFolha& c = *calculoNormal_;
  Logado(LogarDB, kTextoLogIntegracaoIntermitente, kTipoLogDBCalculoMensal, [&] {
    // Read when the month runs, so the control's state at this moment counts, not the one at
    // preparation.
    CopiarMemoria(ControleMemCalc, c);
    c.IndicadorB = true;
    c.Descricao = "Folha Mensal";
    c.IndicadorC = false;
    c.ExecutarCalculo(payroll::TnIntegrando::inIntermitenteNaFolha);
    if (!EhExecutorVorn() && !EhCloud()) c.Avisos().Listar();
  });
}

// The three Notificar methods refuse by exception, so the caller's remaining steps are skipped.
// The two AvisarBloqueio methods show a dialog and return, which leaves it to the caller to stop
// the edit.
void TnruvOExecutarIntermitente::NotificarCalculoSuperior() const {
  throw std::runtime_error(kMsgCalculoSuperiorIntermitente);
}
void TnruvOExecutarIntermitente::NotificarDebitoBaixado() const {
  throw std::runtime_error(kMsgDebitoBaixadoIntermitente);
}
void TnruvOExecutarIntermitente::NotificarReciboSuperior() const {
  throw std::runtime_error(kMsgReciboSuperiorIntermitente);
}

void TnruvOExecutarIntermitente::AvisarBloqueioPeriodoCalculoBaixado(void*) const {
  nMessageDlg(kMsgBloqueioPeriodoBaixadoIntermitente, TnTipoDialogo::Informacao, {"Ok"});
}
void TnruvOExecutarIntermitente::AvisarBloqueioPeriodoCalculo(void*) const {
  nMessageDlg(kMsgBloqueioPeriodoIntermitente, TnTipoDialogo::Informacao, {"Ok"});
}

void TnruvOExecutarIntermitente::AtualizaeciboIntermitente() {
  TnDMConexao& con = TnContextoHost::Atual().Conexao();
  // Empresas must begin with a number here: std::stoi throws on empty or non-numeric text, before
  // anything is changed.
  const int empresa = std::stoi(Empresas);
  bookkeeping::TnRuveSocialGravarEventoS1200 s1200(con, Empresas, Compet, 0, true);
  bookkeeping::TnRuveSocialMarcasS1210 s1210(con, Empresas, Compet, 0, true);
  std::string trim = Funcs;
  // Text made only of spaces ends up empty: the first erase removes it all, and the second then
  // starts at npos + 1, which is 0.
  trim.erase(0, trim.find_first_not_of(' '));
  trim.erase(trim.find_last_not_of(' ') + 1);
  auto cpfs = con.Abrir(
      "SELECT FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE "
      "FC.CODIGOEMPRESA = :PCODIGOEMPRESA " +
          FilterInterval("FC.CODIGOFUNCCONTR", trim) + " ORDER BY FP.CPFFUNC",
      {{"PCODIGOEMPRESA", empresa}});
  for (cpfs->First(); !cpfs->Eof(); cpfs->Next()) {
    const std::string cpf = cpfs->Fields(0).ComoString();
    if (cpf.empty()) continue;  // an empty CPF would mark every worker's receipts
    s1200.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, Compet, cpf);
    s1210.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, Compet, cpf);
  }
  // Both blocks share one transaction so that the S-1200 and S-1210 marks change together: if the
  // second block fails, the first is rolled back too and the error goes on to the caller.
  con.StartTransaction(1);
  try {
    s1200.ExecutarComandoBloco();
    s1210.ExecutarComandoBloco();
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

std::shared_ptr<TnruvOExecutarIntermitente> PegarExecutarIntermitente() {
  return TnSingleton<TnruvOExecutarIntermitente>::GetInstance();
}

}  // namespace corvane
