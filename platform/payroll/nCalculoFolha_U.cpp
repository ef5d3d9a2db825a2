/*
 * Runs a payroll calculation for the companies named in an interval text and writes each
 * contract's result. ExecutarCalculo validates the input, then prepares and locks every company
 * before CalcularPeriodo takes them one by one, loading the shared data once and passing it to
 * CalcularContrato. Locks live in travas_, so those obtained by VerificarPodeCalcular are found
 * again by a later run on the same object and released when that run ends. A contract's error
 * becomes a failed entry in resultados_, while an error of the company, the lock or the
 * transaction ends the run. Simulated runs calculate without locking or writing.
 */
#include "nCalculoFolha_U.h"

#include <cstdio>
#include <stdexcept>

#include "nCargaPeriodo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nDadosCalculo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "nGravacaoCalculo_U.h"
#include "nOrdenarEventos_U.h"
#include "nTabelasLegais_U.h"
#include "nUtilCalculo_U.h"

namespace fw::folha {

// What a period's run reads once for all its contracts, and its writer.
class TnExecucaoPeriodo {
 public:
  // Built before CalcularPeriodo opens its transaction, so a failure while loading leaves nothing
  // to roll back.
  TnExecucaoPeriodo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, const std::vector<int>& contratos,
                    int usuario, bool memoria)
      : catalogo(CarregarCatalogoCalculo(conexao)),
        tabelas(conexao),
        carga(conexao, periodo, contratos),
        gravacao(conexao, periodo, contratos, usuario, memoria) {}
  // Not const because OrdenarCatalogo sorts it in place; every contract of the period then uses
  // that order.
  TnCatalogoCalculo catalogo;
  TnCacheTabelasLegais tabelas;
  TnCargaPeriodo carga;
  TnGravacaoCalculo gravacao;
};

namespace {

// One name serves all contracts because CalcularContrato releases the savepoint on success and
// after undoing a failure, before the next contract creates it again.
constexpr const char* kPontoContrato = "CALCULOCONTRATO";
constexpr int kContratosPorTransacao = 500;

// Two decimals with a decimal comma: 1.5 seconds gives "1,50".
std::string Segundos(std::chrono::steady_clock::duration d) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", std::chrono::duration<double>(d).count());
  std::string s = t;
  for (auto& c : s)
    if (c == '.') c = ',';
  return s;
}

int UsuarioAtual() {
  const TnContextoHost* c = TnContextoHost::AtualOuNulo();
  return c ? c->CodigoUsuario() : 0;
}

// Falls back to the code when there is no context or the name is empty, so the lock always gets a
// non-empty holder: "usuário 12", or "usuário 0" without a context.
std::string NomeUsuarioAtual() {
  const TnContextoHost* c = TnContextoHost::AtualOuNulo();
  return c && !c->NomeUsuario().empty() ? c->NomeUsuario() : "usuário " + std::to_string(UsuarioAtual());
}

}  // namespace

TCalculoFolha::TCalculoFolha(void*) {}
TCalculoFolha::~TCalculoFolha() = default;

// Any day of the month will do as competencia: 17/05/2025 gives a run from 01/05/2025 to
// 31/05/2025. A contrato of zero or less leaves the contract interval empty. The type is not
// checked here; PrepararEmpresa refuses anything but the monthly one.
std::unique_ptr<TCalculoFolha> TCalculoFolha::MontarCalculoNormal(int empresa, int contrato, TnTipoCalculoFolha tipo,
                                                                  TnData competencia) {
  auto c = std::make_unique<TCalculoFolha>();
  c->TipoCalculo = kTipoCalculoMensal;
  c->CodigoTipoCalc = static_cast<int>(tipo);
  c->Empresas = std::to_string(empresa);
  c->Contratos = contrato > 0 ? std::to_string(contrato) : std::string();
  c->Competencia = competencia.InicioDoMes();
  c->DataInicial = c->Competencia;
  c->DataFinal = c->Competencia.FimDoMes();
  c->Descricao = "Folha Mensal";
  c->IntegrarMensal = true;
  return c;
}

// The text accumulates over successive runs of the same object, unlike resultados_, which each run
// clears.
void TCalculoFolha::AdicionarMensagemTempo(const std::string& texto) {
  if (!mensagemTempo_.empty()) mensagemTempo_ += "\r\n";
  mensagemTempo_ += texto;
}

int TCalculoFolha::ContratosComFalha() const {
  int n = 0;
  for (const auto& r : resultados_) n += r.falhou ? 1 : 0;
  return n;
}

void TCalculoFolha::ExecutarCalculo(TnIntegrando integrando) {
  ExecutarCalculo(TnContextoHost::Atual().Conexao(), integrando);
}

void TCalculoFolha::ExecutarCalculo(TnDMConexao& conexao, TnIntegrando integrando) {
  const auto inicio = std::chrono::steady_clock::now();
  if (Empresas.find_first_not_of(' ') == std::string::npos) throw EnCalculoFolha("Informe as empresas do cálculo.");
  try {
    // Parsed only to reject a malformed interval before any query or lock; the values are
    // discarded.
    LerIntervalo(Empresas);
    LerIntervalo(Contratos);
  } catch (const std::invalid_argument& e) {
    throw EnCalculoFolha(std::string("Cálculo: ") + e.what());
  }
  resultados_.clear();
  if (integrando == TnIntegrando::inMensalAposLote) avisos_.AddTituloMensagem("Cálculo mensal após o lote programado");
  const std::vector<int> empresas = EmpresasDoIntervalo(conexao, Empresas);
  if (empresas.empty()) throw EnCalculoFolha("Nenhuma empresa com período de cálculo em " + Empresas + ".");
  // Releases the locks on every exit from here on, by return or exception, including locks that
  // VerificarPodeCalcular took earlier.
  struct TnLiberarAoFim {
    TCalculoFolha& calculo;
    ~TnLiberarAoFim() { calculo.LiberarEmpresas(); }
  } liberar{*this};
  // Every company is checked and locked before any is calculated, so that a
  // run refused is refused whole.
  std::vector<TnPeriodoFolha> periodos;
  for (int empresa : empresas) {
    periodos.push_back(PrepararEmpresa(conexao, empresa, integrando));
    if (Simulado) continue;
    TnTravaCalculo& trava = Trava(conexao, periodos.back());
    if (!trava.AguardarPodeCalcular(EsperaTrava)) throw EnCalculoFolha(trava.MensagemEmUso());
  }
  // Without a transaction of the caller's, each period commits its own work, so an error in the
  // third company leaves the first two written.
  for (const TnPeriodoFolha& p : periodos) CalcularPeriodo(conexao, p);
  // Failed contracts are part of the total, as in "Cálculo Folha Mensal: 120 contrato(s) em 3,42
  // s, 2 com falha".
  AdicionarMensagemTempo("Cálculo" + (Descricao.empty() ? std::string() : " " + Descricao) + ": " +
                         std::to_string(resultados_.size()) + " contrato(s) em " +
                         Segundos(std::chrono::steady_clock::now() - inicio) + " s" +
                         (ContratosComFalha() ? ", " + std::to_string(ContratosComFalha()) + " com falha" : ""));
}

bool TCalculoFolha::VerificarPodeCalcular(const std::string& empresas) {
  return VerificarPodeCalcular(TnContextoHost::Atual().Conexao(), empresas);
}

// On true the locks stay held until LiberarEmpresas or the end of a run. On false every lock of
// this object is dropped, including those from earlier calls.
bool TCalculoFolha::VerificarPodeCalcular(TnDMConexao& conexao, const std::string& empresas) {
  const std::vector<int> codigos = EmpresasDoIntervalo(conexao, empresas);
  if (codigos.empty()) throw EnCalculoFolha("Nenhuma empresa com período de cálculo em " + empresas + ".");
  for (int empresa : codigos) {
    const TnPeriodoFolha p = PrepararEmpresa(conexao, empresa, TnIntegrando::inRecibo);
    if (Simulado) continue;
    // All or none: holding some while waiting for others would let two
    // requests wait on each other for ever.
    if (!Trava(conexao, p).VerificarPodeCalcular()) {
      LiberarEmpresas();
      return false;
    }
  }
  return true;
}

void TCalculoFolha::LiberarEmpresas() { travas_.clear(); }  // each lock releases its row, a failure logged

// Creates the lock on first request and returns the same object afterwards, so its state carries
// from the check to the run. The reference is valid only until LiberarEmpresas empties the map.
TnTravaCalculo& TCalculoFolha::Trava(TnDMConexao& conexao, const TnPeriodoFolha& periodo) {
  std::unique_ptr<TnTravaCalculo>& trava = travas_[{periodo.empresa, periodo.periodo}];
  if (!trava)
    trava = std::make_unique<TnTravaCalculo>(conexao, periodo.empresa, periodo.periodo, NomeUsuarioAtual(), ValidadeTrava);
  return *trava;
}

int TCalculoFolha::ResolverPeriodo(TnDMConexao& conexao, int empresa, TnIntegrando integrando) {
  if (CodigoPerCalculo > 0 && integrando == TnIntegrando::inRecibo) return CodigoPerCalculo;
  // The comparison is of exact text: with Empresas "3", company 3 uses the given period, but "03"
  // or an interval of several companies goes to the lookup by month, since one period code cannot
  // be assumed to fit them all.
  if (CodigoPerCalculo > 0 && Empresas == std::to_string(empresa)) return CodigoPerCalculo;
  return PeriodoDaCompetencia(conexao, empresa, Competencia, CodigoTipoCalc);
}

// The company's period as the run calculates it; EnCalculoFolha when the
// company may not be calculated.
TnPeriodoFolha TCalculoFolha::PrepararEmpresa(TnDMConexao& conexao, int empresa, TnIntegrando integrando) {
  const std::string textoEmpresa = std::to_string(empresa);
  if (TipoCalculo != kTipoCalculoMensal || CodigoTipoCalc != static_cast<int>(TnTipoCalculoFolha::tcMensal))
    throw EnCalculoFolha("O tipo de cálculo " + std::string(1, TipoCalculo) + " (tipo " +
                         std::to_string(CodigoTipoCalc) + ") ainda não é calculado por este motor: só a folha mensal.");
  const int periodo = ResolverPeriodo(conexao, empresa, integrando);
  if (periodo == 0)
    throw EnCalculoFolha("Empresa " + textoEmpresa + ": nenhum período de cálculo mensal na competência " +
                         TextoCompetencia(Competencia) + ".");
  try {
    TnruvUtilCalculo::Compartilhado().BuscarValidarEmpresaParaCalculo(
        conexao, textoEmpresa, periodo, Competencia, TipoCalculo,
        Simulado ? TnTipoSimulado::tsSimulacao : TnTipoSimulado::tsNenhum, false, CodigoTipoCalc);
    TnPeriodoFolha p = CarregarPeriodoFolha(conexao, empresa, periodo);
    // DataPgtoCalculo wins over DataPgto, and with both zero the period's own date stays. Only the
    // returned copy changes.
    if (!DataPgtoCalculo.EhZero()) p.dataPgto = DataPgtoCalculo;
    else if (!DataPgto.EhZero()) p.dataPgto = DataPgto;
    return p;
  } catch (const EnEmpresaCalculo& e) {
    throw EnCalculoFolha(e.what());
  } catch (const EnCalculoFolha&) {
    throw;
  } catch (const EnCalculoContrato& e) {  // the period not registered
    throw EnCalculoFolha(e.what());
  }
}

// The contracts are written in one transaction 1 (joined when the caller has
// one open), each under a savepoint of its own: a failing contract is undone
// alone, and a commit per contract's worth of disk flushes is saved. A run
// of its own commits every kContratosPorTransacao contracts, so that a long
// run keeps its transaction bounded.
void TCalculoFolha::CalcularPeriodo(TnDMConexao& conexao, const TnPeriodoFolha& periodo) {
  const std::vector<int> contratos = ContratosDoPeriodo(conexao, periodo, Contratos);
  TnExecucaoPeriodo execucao(conexao, periodo, contratos, UsuarioAtual(), GerarMemoriaCalculo);
  try {
    // An ordering failure concerns the whole catalogue, so it stops the period instead of being
    // recorded against each contract.
    OrdenarCatalogo(execucao.catalogo);
  } catch (const EnOrdenarEventos& e) {
    throw EnCalculoFolha(e.what());
  }
  const TnTravaCalculo* trava = Simulado ? nullptr : &Trava(conexao, periodo);
  // When the caller already has a transaction open, committing and rolling back are left to the
  // caller.
  const bool propria = !Simulado && !conexao.InTransaction();
  if (propria) conexao.StartTransaction();
  try {
    int naTransacao = 0;
    for (int contrato : contratos) {
      // Tested before each contract, so that a run that lost its lock stops writing beside the new
      // holder. Batches already committed remain; the current one is rolled back.
      if (trava && trava->Perdida())
        throw EnCalculoFolha("O cálculo da empresa " + std::to_string(periodo.empresa) + ", período " +
                             std::to_string(periodo.periodo) +
                             " foi interrompido: a trava do cálculo foi retomada por outro processo.");
      CalcularContrato(conexao, periodo, contrato, execucao);
      // Failed contracts count too. With 1200 contracts, commits come after 500 and 1000, and the
      // last 200 go with the commit after the loop.
      if (propria && ++naTransacao == kContratosPorTransacao) {
        conexao.Commit();
        conexao.StartTransaction();
        naTransacao = 0;
      }
    }
    if (propria) conexao.Commit();
  } catch (...) {
    // The test covers a failure between Commit and the next StartTransaction, when no transaction
    // is open.
    if (propria && conexao.InTransaction()) conexao.RollBack();
    throw;
  }
}

bool TCalculoFolha::CalcularContrato(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contrato,
                                     TnExecucaoPeriodo& execucao) {
  TnResultadoContrato resultado;
  bool aberto = false;
  try {
    const TnDadosContrato dados = execucao.carga.Retirar(contrato);
    if (!dados.temEscala)
      Notificacoes().Adicionar(periodo.empresa, contrato,
                               "Contrato " + std::to_string(contrato) +
                                   " sem escala de horários em vigor: usada a carga mensal de 220 horas.");
    const TnTabelasCalculo tabelas = TabelasDoContrato(execucao.tabelas, dados);
    resultado = TnCalculoContrato(dados, execucao.catalogo, tabelas, GerarMemoriaCalculo, Simulador).Calcular();
    for (const auto& nota : resultado.avisos)
      avisos_.AddAviso(nota, std::to_string(periodo.empresa), std::to_string(contrato));
    if (!Simulado) {
      // Set only after the calculation, so an error in the calculation itself has nothing to undo
      // in the database.
      conexao.CriarPontoSalvamento(kPontoContrato);
      aberto = true;
      execucao.gravacao.Gravar(dados, resultado);
      conexao.LiberarPonto(kPontoContrato);
      aberto = false;
    }
  } catch (const std::exception& e) {
    if (aberto) {  // a failure of the rollback itself ends the period's run, nothing of it kept
      conexao.DesfazerAtePonto(kPontoContrato);
      // Rolling back to a savepoint does not remove it, hence the separate release.
      conexao.LiberarPonto(kPontoContrato);
    }
    // Drops any figures already calculated, so a contract whose writing failed does not show
    // amounts that were not saved.
    resultado = {};
    resultado.empresa = periodo.empresa;
    resultado.contrato = contrato;
    resultado.falhou = true;
    resultado.avisos.push_back(e.what());
    avisos_.AddErro(e.what(), std::to_string(periodo.empresa), std::to_string(contrato));
  }
  // Exactly one entry per contract, failed or not. The local is moved from here, so the return
  // value is read from the stored entry.
  resultados_.push_back(std::move(resultado));
  return !resultados_.back().falhou;
}

}  // namespace fw::folha
