/*
 * Finds payroll rows whose state changes merely because a date has arrived, updates them and
 * records the change as an eSocial alteration. Four controllers cover experience contracts, prior
 * notices, leaves and income-tax dependants; the monitor step gives them its company and runs them
 * one after another. Each controller selects its rows, then updates them and records the
 * alterations inside one EmTransacao call, so the row change and its record belong together.
 * Contracts and leaves also log rows that fell outside the window. The end of the file wraps the
 * same controllers as processes that can be run alone, and registers both forms with the module
 * unit.
 */
#include "nGeracaoTransacaoAutomatica_U.h"

#include <stdexcept>

#include "nSqlGeracaoTransacaoAutomatica_U.h"
#include "nUtileSocialCfgServico_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nRegrasDependente_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

// Asked of the current host context at each use and not kept in a controller, so a run works on
// the connection of the context it runs in.
TnDMConexao& ConexaoAutomatica() { return TnContextoHost::Atual().Conexao(); }

// Parameters for the queries that compare dates. Those that go by key or by a list of codes are
// given the company without HOJE.
TnParametros EmpresaEHojeAutomatica(int empresa) { return {{"CODIGOEMPRESA", empresa}, {"HOJE", TnData::Hoje()}}; }

// The alteration of every row of the dataset, with the event the layer gives
// the table for it; none when no event of the layout in force reports it.
void GravarAlteracoesAutomaticas(int empresa, const char* tabela, TnClientDataSet& linhas) {
  TnESocial& esocial = eSocialRuv();
  const std::string evento = esocial.EventoDaTabela(tabela, kOperacaoAlteracao);
  // An empty event name must not reach the catalogue lookup. With no catalogue entry, or one
  // without an XML root, the method returns before touching the rows; updates the caller has
  // already made in its transaction stay in place.
  const TnEventoCatalogo* catalogo = evento.empty() ? nullptr : PegarEventoCatalogo(evento);
  if (!catalogo || catalogo->raizXML.empty()) return;
  // First() rewinds the dataset, so it does not matter where the caller left the cursor. An empty
  // dataset records nothing.
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    GravarOperacao(esocial, empresa, tabela, evento, tabela, linhas, kOperacaoAlteracao);
}

// A due row left out of the 15-day window, told in the monitor's detail log.
void LogarForaJanela(int empresa, const std::string& texto) {
  // Built once so that the application log and the monitor's log carry the same sentence. The
  // caller supplies the middle part, which names the table, the key and the date; for company 12
  // the line starts with "Empresa 12: " and ends with the number of days in the window.
  const std::string linha = "Empresa " + std::to_string(empresa) + ": " + texto +
                            " não foi sinalizado: a data passou há mais de " +
                            std::to_string(kDiasJanelaAutomatica) + " dias.";
  Logar(TnNivelLog::Aviso, "TnGeracaoTransacaoAutomatica", linha);
  TnUtileSocialCfgServico::GetInstance()->GravarLog(
      empresa, kEscrituracaoESocial, CodigoUtilitario(TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosAutomaticas),
      linha);
}

}  // namespace

// ---------------------------------------------------------------- experience contracts

void TneSocialControleContratoExperiencia::Processar() {
  TnDMConexao& conexao = ConexaoAutomatica();
  const int tipoCon = conexao.PegarTipoCon();
  // The contract's day is the system's.
  const TnData hoje = TnData::Hoje();
  // The list is a field and survives the call; without this, a second run of the same object would
  // flag the contracts of the first one again.
  FContratos.clear();
  // Holds a reference to the field, not to the dataset, so it can be set up before the cursor is
  // opened and still closes whatever is there on return or exception.
  struct TnFimCursor {
    std::unique_ptr<TnClientDataSet>& c;
    ~TnFimCursor() { c.reset(); }
  } fim{FCurDados};
  FCurDados = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlContratosExperiencia(tipoCon),
                            EmpresaEHojeAutomatica(FCodigoEmpresa));
  for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
    const int contrato = FCurDados->FieldByName("CODIGOFUNCCONTR").Valor().ComoInteger();
    const TnData prorrogacao = FCurDados->FieldByName("DATAPRORROGACAO").Valor().ComoData();
    const int feriados = payroll::PegarTabelaFeriado(FCodigoEmpresa, contrato, prorrogacao);
    // The query only proposes candidates; the decision falls here, on the working day computed
    // from the extension date with the contract's own holiday table. A day equal to today already
    // counts. If contracts 12 and 15 pass, the list becomes "12;15;", with a semicolon after the
    // last code too. A contract whose day is still ahead is left out of this run.
    if (payroll::PegarDiaUtil(prorrogacao, false, feriados, true, 1) <= hoje) FContratos += std::to_string(contrato) + ";";
  }
  // Read and logged before the empty-list return below, so rows outside the window are reported
  // even when no contract is due.
  auto antigos = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlContratosExperienciaForaJanela(tipoCon),
                               EmpresaEHojeAutomatica(FCodigoEmpresa));
  for (antigos->First(); !antigos->Eof(); antigos->Next())
    LogarForaJanela(FCodigoEmpresa, "FUNCCONTRATO, contrato " + antigos->FieldByName("CODIGOFUNCCONTR").ComoString() +
                                        ": a prorrogação do contrato de experiência de " +
                                        antigos->FieldByName("DATAPRORROGACAO").ComoData().ParaTextoBR());
  if (FContratos.empty()) return;
  EmTransacao(conexao, [&] {
    conexao.Executar(TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateContratos(FContratos),
                     {{"CODIGOEMPRESA", FCodigoEmpresa}});
    // Read again after the update and within the same transaction, so the alterations are recorded
    // from the contracts as they now stand and not from the candidate cursor.
    auto sinalizados = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlContratosSinalizados(FContratos, tipoCon),
                                     {{"CODIGOEMPRESA", FCodigoEmpresa}});
    GravarAlteracoesAutomaticas(FCodigoEmpresa, "FUNCCONTRATO", *sinalizados);
  });
}

// ---------------------------------------------------------------- notices

void TneSocialControleAvisoPrevioFuturo::Processar() {
  TnDMConexao& conexao = ConexaoAutomatica();
  // One set of values serves both the select and the update, so a run that crosses midnight still
  // uses the same day for both.
  const TnParametros valores = EmpresaEHojeAutomatica(FCodigoEmpresa);
  EmTransacao(conexao, [&] {
    // Selected ahead of the update, unlike the contracts, which are read again afterwards; the
    // recording below works on this dataset. There is no early return for an empty one: the update
    // still runs and the recording loop has nothing to do.
    auto avisos = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlAvisosPrevios(), valores);
    conexao.Executar(TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateAvisosPrevios(), valores);
    GravarAlteracoesAutomaticas(FCodigoEmpresa, "FUNCAVISOPREVIO", *avisos);
  });
}

// ---------------------------------------------------------------- leaves

void TneSocialControleAfastamento::Processar() {
  TnDMConexao& conexao = ConexaoAutomatica();
  const int tipoCon = conexao.PegarTipoCon();
  // The day is fixed once for the log query, the select and the update, so the three agree on
  // which leaves are due.
  const TnParametros valores = EmpresaEHojeAutomatica(FCodigoEmpresa);
  // Logged outside the transaction below, so these messages do not depend on its outcome. The
  // start date and sequence are part of the text because one contract can have several leaves.
  auto antigos = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlAfastamentosForaJanela(tipoCon), valores);
  for (antigos->First(); !antigos->Eof(); antigos->Next())
    LogarForaJanela(FCodigoEmpresa, "AFASTAMENTO, contrato " + antigos->FieldByName("CODIGOFUNCCONTR").ComoString() +
                                        ", início " + antigos->FieldByName("DATAAFAST").ComoData().ParaTextoBR() +
                                        ", sequência " + antigos->FieldByName("SEQ").ComoString() +
                                        ": o término de " +
                                        antigos->FieldByName("DATATERMINO").ComoData().ParaTextoBR());
  EmTransacao(conexao, [&] {
    auto afastamentos = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlAfastamentos(tipoCon), valores);
    // Leaves only the lambda, and does so normally: neither the update nor the recording runs, and
    // EmTransacao sees no error.
    if (afastamentos->IsEmpty()) return;
    conexao.Executar(TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateAfastamentos(tipoCon), valores);
    GravarAlteracoesAutomaticas(FCodigoEmpresa, "AFASTAMENTO", *afastamentos);
  });
}

// ---------------------------------------------------------------- income-tax dependants

void TneSocialControleDependenteEhDependenteIR::Processar() {
  TnDMConexao& conexao = ConexaoAutomatica();
  const TnData hoje = TnData::Hoje();
  struct TnFimCursor {
    std::unique_ptr<TnClientDataSet>& c;
    ~TnFimCursor() { c.reset(); }
  } fim{FCurDados};
  FCurDados = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlDependentes(), EmpresaEHojeAutomatica(FCodigoEmpresa));
  // Nothing to evaluate, so no transaction is opened; the guard above still releases the cursor.
  if (FCurDados->IsEmpty()) return;
  EmTransacao(conexao, [&] {
    TConvBlockCommand bloco(conexao);
    std::vector<TnParametros> mudados;
    for (FCurDados->First(); !FCurDados->Eof(); FCurDados->Next()) {
      const TnClientDataSet& d = *FCurDados;
      const int contrato = d.FieldByName("CODIGOFUNCCONTR").ComoInteger();
      const int dependente = d.FieldByName("CODIGODEPEND").ComoInteger();
      const TnValor periodo = d.FieldByName("TEMPERIODOEXCLUSAO").Valor();
      // Only a value of 1 means the dependant is in an exclusion period; null counts as not
      // excluded.
      const bool emExclusao = !periodo.EhNulo() && periodo.ComoInteger() == 1;
      const TnValor idade = d.FieldByName("IDADELIMIR").Valor(), forma = d.FieldByName("FORMACONTROLEIR").Valor();
      // An exclusion period settles the answer as no without asking the payroll rule. Otherwise
      // null columns are replaced before the call: a missing birth date becomes an empty TnData,
      // and a missing age limit or control form becomes 0.
      const bool conta =
          !emExclusao && payroll::DependenteContaIR(FCodigoEmpresa, contrato, dependente,
                                                    d.FieldByName("DATANASC").Valor().EhNulo()
                                                        ? TnData()
                                                        : d.FieldByName("DATANASC").ComoData(),
                                                    idade.EhNulo() ? 0 : idade.ComoInteger(),
                                                    d.FieldByName("PARENTESCO").ComoString(),
                                                    forma.EhNulo() ? 0 : forma.ComoInteger(), hoje);
      const std::string novo = conta ? "1" : "0";
      const TnValor atual = d.FieldByName("EHDEPENDENTEIR").Valor();
      // A null flag is read as "0". A dependant with null who does not count is therefore skipped
      // and keeps the null, while one with null who now counts compares "0" with "1" and is
      // updated. Skipping equal values keeps unchanged dependants from producing an alteration on
      // every run.
      if ((atual.EhNulo() ? std::string("0") : atual.ComoString()) == novo) continue;
      TnParametros chave{{"CODIGOEMPRESA", FCodigoEmpresa}, {"CODIGOFUNCCONTR", contrato}, {"CODIGODEPEND", dependente}};
      // Copied before the new flag is added, so the later select receives just the three key
      // values.
      mudados.push_back(chave);
      chave.Adicionar("EHDEPENDENTEIR", novo);
      bloco.Adicionar(TnSqlGeracaoTransacaoAutomatica::PegarSqlUpdateDependente(), chave);
    }
    // Must run before the loop below: the updates have only been queued so far, and the rows read
    // there have to show the new flag. When no flag changed, the loop has no keys to visit.
    bloco.ExecutarTodos();
    for (const TnParametros& chave : mudados) {
      auto linha = conexao.Abrir(TnSqlGeracaoTransacaoAutomatica::PegarSqlDependente(), chave);
      GravarAlteracoesAutomaticas(FCodigoEmpresa, "DEPENDENTE", *linha);
    }
  });
}

// ---------------------------------------------------------------- the step

TnGeracaoTransacaoAutomatica::TnGeracaoTransacaoAutomatica()
    : FControleContratoExperiencia(std::make_unique<TneSocialControleContratoExperiencia>()),
      FControleAvisoPrevioFuturo(std::make_unique<TneSocialControleAvisoPrevioFuturo>()),
      FControleAfastamento(std::make_unique<TneSocialControleAfastamento>()),
      FControleDependenteEhDependenteIR(std::make_unique<TneSocialControleDependenteEhDependenteIR>()) {}

TnGeracaoTransacaoAutomatica::~TnGeracaoTransacaoAutomatica() = default;

// The controllers take the company from a public field, so it must be set before they run; it is
// set again on each call because the objects live as long as the step. No transaction is opened
// around the four. An exception in one keeps the later ones from running.
void TnGeracaoTransacaoAutomatica::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  FControleContratoExperiencia->FCodigoEmpresa = CodigoEmpresa();
  FControleAvisoPrevioFuturo->FCodigoEmpresa = CodigoEmpresa();
  FControleAfastamento->FCodigoEmpresa = CodigoEmpresa();
  FControleDependenteEhDependenteIR->FCodigoEmpresa = CodigoEmpresa();
  FControleContratoExperiencia->Processar();
  FControleAvisoPrevioFuturo->Processar();
  FControleAfastamento->Processar();
  FControleDependenteEhDependenteIR->Processar();
}

// ---------------------------------------------------------------- the controllers as processes

// A controller run for pCodigoEmpresa, as the transaction registry's test
// utility asks for it by the controller's name.
template <class TControle>
class TnDPControleAutomatico : public report::TnDMPowerParam {
 public:
  void CriarParametros() override {
    report::TnDMPowerParam::CriarParametros();
    // Marked as required because Executar converts the text with std::stoi, which throws when it
    // finds no number.
    Params().AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  }
  void Executar() override {
    report::TnDMPowerParam::Executar();
    // A fresh controller for each execution, so no list or cursor carries over. It runs the same
    // code as the monitor step, but for this one control alone.
    TControle controle;
    controle.FCodigoEmpresa = std::stoi(GetControlValues("pCodigoEmpresa"));
    controle.Processar();
  }
};

namespace processos {
// These classes repeat the controllers' names in their own namespace, so the argument needs the
// ostrel:: prefix: unqualified, the name would mean the class being declared here.
class TneSocialControleContratoExperiencia
    : public TnDPControleAutomatico<ostrel::TneSocialControleContratoExperiencia> {};
class TneSocialControleAvisoPrevioFuturo : public TnDPControleAutomatico<ostrel::TneSocialControleAvisoPrevioFuturo> {};
class TneSocialControleAfastamento : public TnDPControleAutomatico<ostrel::TneSocialControleAfastamento> {};
class TneSocialControleDependenteEhDependenteIR
    : public TnDPControleAutomatico<ostrel::TneSocialControleDependenteEhDependenteIR> {};
}  // namespace processos

namespace {
constexpr TnFatosClasse kFatosControleContratoExperiencia = FatosPassoMonitor("Contrato Experiência", 1);
constexpr TnFatosClasse kFatosControleAvisoPrevioFuturo = FatosPassoMonitor("Aviso Prévio Futuro", 1);
constexpr TnFatosClasse kFatosControleAfastamento = FatosPassoMonitor("Afastamentos", 1);
constexpr TnFatosClasse kFatosControleDependenteEhDependenteIR = FatosPassoMonitor("Dependentes de IR", 1);
}  // namespace

}  // namespace ostrel

namespace nGeracaoTransacaoAutomatica_U {
namespace {
// Declared ahead of kUnidade because objects in one source file are initialised in order and
// destroyed in reverse, so the registration object exists for as long as the unit whose routines
// use it.
ostrel::TnRegistroPassoMonitor<ostrel::TnGeracaoTransacaoAutomatica> gPassoAutomatico(
    ostrel::TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosAutomaticas);
// Plain functions around the member calls, so that the unit can take them as its start and finish
// routines.
void RegistrarPassoAutomatico() { gPassoAutomatico.Registrar(); }
void RemoverPassoAutomatico() { gPassoAutomatico.Remover(); }
const fw::TnUnidadeModulo kUnidade(
    {.aoIniciar = RegistrarPassoAutomatico, .aoFinalizar = RemoverPassoAutomatico},
    fw::Classe<ostrel::processos::TneSocialControleContratoExperiencia>(ostrel::kFatosControleContratoExperiencia),
    fw::Classe<ostrel::processos::TneSocialControleAvisoPrevioFuturo>(ostrel::kFatosControleAvisoPrevioFuturo),
    fw::Classe<ostrel::processos::TneSocialControleAfastamento>(ostrel::kFatosControleAfastamento),
    fw::Classe<ostrel::processos::TneSocialControleDependenteEhDependenteIR>(
        ostrel::kFatosControleDependenteEhDependenteIR));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nGeracaoTransacaoAutomatica_U
