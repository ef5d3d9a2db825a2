#include "nCalculoFolha_U.h"

#include "nCalculoInterrompido_U.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>

#include "nCalculoPorTipo_U.h"
#include "nCargaFeriasNoMes_U.h"
#include "nCargaPeriodo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nDadosCalculo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nGravacaoCalculo_U.h"
#include "nCalculoIntermitente_U.h"
#include "nCalculoResilicao_U.h"
#include "nCargaReciboFerias_U.h"
#include "nGravacaoReciboFerias_U.h"
#include "nOrdenarEventos_U.h"
#include "platform/payroll/legal/nTabelasLegais_U.h"
#include "nUtilCalculo_U.h"

namespace payroll {

using namespace fw;

// What a period's run reads once for all its contracts, and its writer.
class TnExecucaoPeriodo {
 public:
  TnExecucaoPeriodo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, TnCalculoPorTipo& porTipo,
                    const std::vector<int>& contratos, int usuario, bool memoria)
      : porTipo(porTipo),
        catalogo(CarregarCatalogoCalculo(conexao)),
        tabelas(conexao),
        carga(conexao, porTipo.PeriodoDosDados(), contratos),
        gravacao(conexao, periodo, contratos, usuario, memoria) {
    porTipo.Preparar(catalogo, contratos);
    // A complementary period recalculates its month with the month's vacations.
    if (porTipo.Regime() == TnRegimeCalculo::Mensal || porTipo.Regime() == TnRegimeCalculo::Complementar)
      ferias = CarregarFeriasNoMes(conexao, porTipo.PeriodoDosDados(), contratos);
  }
  TnCalculoPorTipo& porTipo;  // the period's type: its contracts' data and result
  TnCatalogoCalculo catalogo;
  TnCacheTabelasLegais tabelas;
  TnCargaPeriodo carga;
  TnGravacaoCalculo gravacao;
  std::map<int, std::vector<TnFeriasNoMes>> ferias;  // the vacation receipts the month takes in, per contract
  // The contracts calculated and not yet written: their data and the place
  // of their result in the run's results.
  struct TnPendente {
    TnDadosContrato dados;
    std::size_t resultado;
  };
  std::vector<TnPendente> pendentes;
};

namespace {

constexpr const char* kPontoContrato = "CALCULOCONTRATO";
// As many as a run of its own commits at a time: on Firebird, a savepoint
// per 50 contracts made the writing of a large run nearly twice as slow as
// the same rows inserted in blocks. A group that fails costs more (its
// contracts written again one by one); the results are the same.
constexpr std::size_t kContratosPorPonto = 500;

// Runs the writing under a savepoint, undone (and the failure passed on)
// when it fails; a failure of the rollback itself ends the period's run.
template <class TnEscrita>
void SobPonto(TnDMConexao& conexao, TnEscrita escrever) {
  conexao.CriarPontoSalvamento(kPontoContrato);
  try {
    escrever();
  } catch (...) {
    conexao.DesfazerAtePonto(kPontoContrato);
    conexao.LiberarPonto(kPontoContrato);
    throw;
  }
  conexao.LiberarPonto(kPontoContrato);
}

TnResultadoContrato Falha(const TnPeriodoFolha& periodo, int contrato, const std::string& motivo) {
  TnResultadoContrato r;
  r.empresa = periodo.empresa;
  r.contrato = contrato;
  r.falhou = true;
  r.avisos.push_back(motivo);
  return r;
}

// A receipt that failed, its name heading the reason once.
TnResultadoContrato FalhaDoRecibo(const std::string& nome, int empresa, int contrato, const std::exception& e,
                                  TnAviso& avisos) {
  const std::string motivo = std::string(e.what()).rfind(nome, 0) == 0 ? std::string(e.what()) : nome + ": " + e.what();
  TnPeriodoFolha periodo;
  periodo.empresa = empresa;
  avisos.AddErro(motivo, std::to_string(empresa), std::to_string(contrato));
  return Falha(periodo, contrato, motivo);
}

// A receipt written alone under a savepoint, in a transaction of its own
// when the run has none (`propria`).
template <class TnEscrita>
void GravarSozinho(TnDMConexao& conexao, bool propria, TnEscrita escrever) {
  if (propria) conexao.StartTransaction();
  try {
    SobPonto(conexao, escrever);
    if (propria) conexao.Commit();
  } catch (...) {
    if (propria && conexao.InTransaction()) conexao.RollBack();
    throw;
  }
}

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

std::string NomeUsuarioAtual() {
  const TnContextoHost* c = TnContextoHost::AtualOuNulo();
  return c && !c->NomeUsuario().empty() ? c->NomeUsuario() : "usuário " + std::to_string(UsuarioAtual());
}

}  // namespace

TCalculoFolha::TCalculoFolha(void*) {}
TCalculoFolha::~TCalculoFolha() = default;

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
  c->Descricao = DescricaoTipoCalculo(c->CodigoTipoCalc);
  c->IntegrarMensal = true;
  return c;
}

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
    LerIntervalo(Empresas);
    LerIntervalo(Contratos);
    for (const std::string* selecao : {&Estabelecimentos, &TiposContrato, &Sindicatos}) LerIntervalo(*selecao);
    LerIntervalo(Organogramas, kInclusaoTexto);
  } catch (const std::invalid_argument& e) {
    throw EnCalculoFolha(std::string("Cálculo: ") + e.what());
  }
  resultados_.clear();
  rescisoes_.clear();
  if (EhTipoCalculoRescisao(CodigoTipoCalc)) {
    struct TnTempo {
      TCalculoFolha& calculo;
      std::chrono::steady_clock::time_point inicio;
      ~TnTempo() {
        calculo.AdicionarMensagemTempo("Cálculo" + (calculo.Descricao.empty() ? std::string() : " " + calculo.Descricao) +
                                       ": " + std::to_string(calculo.rescisoes_.size()) + " rescisão(ões) em " +
                                       Segundos(std::chrono::steady_clock::now() - inicio) + " s");
      }
    } tempo{*this, inicio};
    CalcularListaRescisoes(conexao, *this, integrando, avisos_, Notificacoes(), rescisoes_);
    return;
  }
  if (CodigoTipoCalc == static_cast<int>(TnTipoCalculoFolha::tcIntermitente)) {
    ExecutarRecibosIntermitentes(conexao);
    AdicionarMensagemTempo("Cálculo" + (Descricao.empty() ? std::string() : " " + Descricao) + ": " +
                           std::to_string(resultados_.size()) + " recibo(s) em " +
                           Segundos(std::chrono::steady_clock::now() - inicio) + " s" +
                           (ContratosComFalha() ? ", " + std::to_string(ContratosComFalha()) + " com falha" : ""));
    return;
  }
  if (CodigoTipoCalc == static_cast<int>(TnTipoCalculoFolha::tcResilicao)) {
    ExecutarResilicao(conexao);
    AdicionarMensagemTempo("Cálculo" + (Descricao.empty() ? std::string() : " " + Descricao) + ": " +
                           std::to_string(resultados_.size()) + " resilição(ões) em " +
                           Segundos(std::chrono::steady_clock::now() - inicio) + " s" +
                           (ContratosComFalha() ? ", " + std::to_string(ContratosComFalha()) + " com falha" : ""));
    return;
  }
  if (EhTipoCalculoFerias(TipoCalculo)) {
    ExecutarRecibos(conexao);
    AdicionarMensagemTempo("Cálculo" + (Descricao.empty() ? std::string() : " " + Descricao) + ": " +
                           std::to_string(resultados_.size()) + " recibo(s) em " +
                           Segundos(std::chrono::steady_clock::now() - inicio) + " s" +
                           (ContratosComFalha() ? ", " + std::to_string(ContratosComFalha()) + " com falha" : ""));
    return;
  }
  if (integrando == TnIntegrando::inMensalAposLote) avisos_.AddTituloMensagem("Cálculo mensal após o lote programado");
  const std::vector<int> empresas = EmpresasDoIntervalo(conexao, Empresas);
  if (empresas.empty()) throw EnCalculoFolha("Nenhuma empresa com período de cálculo em " + Empresas + ".");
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
  if ((integrando == TnIntegrando::inRescisaoNaFolha || integrando == TnIntegrando::inMensalAntesRescisao) && !Simulado)
    for (const TnPeriodoFolha& p : periodos) ExcluirResultadosDosDemitidos(conexao, p);
  for (const TnPeriodoFolha& p : periodos) CalcularPeriodo(conexao, p);
  AdicionarMensagemTempo("Cálculo" + (Descricao.empty() ? std::string() : " " + Descricao) + ": " +
                         std::to_string(resultados_.size()) + " contrato(s) em " +
                         Segundos(std::chrono::steady_clock::now() - inicio) + " s" +
                         (ContratosComFalha() ? ", " + std::to_string(ContratosComFalha()) + " com falha" : ""));
}

// The month's monthly results of the contracts a termination dismissed in
// the period no longer pay what the termination pays (their days, the 13th
// and vacation it settles): they are taken out, in one transaction.
void TCalculoFolha::ExcluirResultadosDosDemitidos(TnDMConexao& conexao, const TnPeriodoFolha& periodo) {
  const bool propria = !conexao.InTransaction();
  if (propria) conexao.StartTransaction();
  try {
    for (const TnContratoDemitido& d : ContratosDemitidosNoPeriodo(conexao, periodo, Contratos))
      ExcluirResultadoCalculado(conexao, periodo, d.contrato);
    if (propria) conexao.Commit();
  } catch (...) {
    if (propria) conexao.RollBack();
    throw;
  }
}

bool TCalculoFolha::VerificarPodeCalcular(const std::string& empresas) {
  return VerificarPodeCalcular(TnContextoHost::Atual().Conexao(), empresas);
}

bool TCalculoFolha::VerificarPodeCalcular(TnDMConexao& conexao, const std::string& empresas) {
  const std::vector<int> codigos = EmpresasDoIntervalo(conexao, empresas);
  if (codigos.empty()) throw EnCalculoFolha("Nenhuma empresa com período de cálculo em " + empresas + ".");
  for (int empresa : codigos) {
    const TnPeriodoFolha p = PrepararEmpresa(conexao, empresa, TnIntegrando::inRecibo);
    if (Simulado) continue;
    // All or none: holding some while waiting for others would let two
    // requests wait on each other for ever.
    if (TnTravaCalculo& trava = Trava(conexao, p); !trava.VerificarPodeCalcular()) {
      mensagemTravaEmUso_ = trava.MensagemEmUso();
      LiberarEmpresas();
      return false;
    }
  }
  return true;
}

void TCalculoFolha::AguardarPodeCalcular(const std::string& empresas) {
  AguardarPodeCalcular(TnContextoHost::Atual().Conexao(), empresas);
}

void TCalculoFolha::AguardarPodeCalcular(TnDMConexao& conexao, const std::string& empresas) {
  const auto limite = std::chrono::steady_clock::now() + EsperaTrava;
  while (!VerificarPodeCalcular(conexao, empresas)) {
    if (std::chrono::steady_clock::now() >= limite) throw EnCalculoFolha(mensagemTravaEmUso_);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

void TCalculoFolha::LiberarEmpresas() { travas_.clear(); }  // each lock releases its row, a failure logged

TnTravaCalculo& TCalculoFolha::Trava(TnDMConexao& conexao, const TnPeriodoFolha& periodo) {
  std::unique_ptr<TnTravaCalculo>& trava = travas_[{periodo.empresa, periodo.periodo}];
  if (!trava)
    trava = std::make_unique<TnTravaCalculo>(conexao, periodo.empresa, periodo.periodo, NomeUsuarioAtual(), ValidadeTrava);
  return *trava;
}

int TCalculoFolha::ResolverPeriodo(TnDMConexao& conexao, int empresa, TnIntegrando integrando) {
  if (CodigoPerCalculo > 0 && integrando == TnIntegrando::inRecibo) return CodigoPerCalculo;
  if (CodigoPerCalculo > 0 && Empresas == std::to_string(empresa)) return CodigoPerCalculo;
  return PeriodoDaCompetencia(conexao, empresa, Competencia, CodigoTipoCalc);
}

// The company's period as the run calculates it; EnCalculoFolha when the
// company may not be calculated.
TnPeriodoFolha TCalculoFolha::PrepararEmpresa(TnDMConexao& conexao, int empresa, TnIntegrando integrando) {
  const std::string textoEmpresa = std::to_string(empresa);
  if (TipoCalculo != kTipoCalculoMensal)  // a vacation receipt, a termination...
    throw EnCalculoFolha(MensagemTipoNaoCalculado(TipoCalculo, CodigoTipoCalc));
  const int periodo = ResolverPeriodo(conexao, empresa, integrando);
  if (periodo == 0) {
    const std::string tipo = CodigoTipoCalc == static_cast<int>(TnTipoCalculoFolha::tcMensal)
                                 ? std::string("mensal")
                                 : "do " + TextoTipoCalculo(CodigoTipoCalc);
    throw EnCalculoFolha("Empresa " + textoEmpresa + ": Nenhum período de cálculo " + tipo + " na competência " +
                         TextoCompetencia(Competencia) + ".");
  }
  try {
    TnruvUtilCalculo::Compartilhado().BuscarValidarEmpresaParaCalculo(
        conexao, textoEmpresa, periodo, Competencia, TipoCalculo,
        Simulado ? TnTipoSimulado::tsSimulacao : TnTipoSimulado::tsNenhum, false, CodigoTipoCalc);
    TnPeriodoFolha p = CarregarPeriodoFolha(conexao, empresa, periodo);
    // The employees' tax tables follow the payment date; DataPgtoCalculo is the directors'.
    if (!DataPgto.EhZero()) p.dataPgto = DataPgto;
    if (!DataPgtoCalculo.EhZero()) p.dataPgtoDiretores = DataPgtoCalculo;
    TnCalculoPorTipo porTipo(conexao, p);  // a type it does not calculate refuses the run here, before any is written
    return p;
  } catch (const EnEmpresaCalculo& e) {
    throw EnCalculoFolha(e.what());
  } catch (const EnTipoCalculo& e) {
    throw EnCalculoFolha("Empresa " + textoEmpresa + ": " + e.what());
  } catch (const EnCalculoFolha&) {
    throw;
  } catch (const EnCalculoContrato& e) {  // the period not registered
    throw EnCalculoFolha(e.what());
  }
}

// The contracts are written in one transaction 1 (joined when the caller has
// one open), kContratosPorPonto at a time under a savepoint: a group that
// fails is written again contract by contract, each under a savepoint of its
// own, so that a failing contract is undone alone, and neither a commit nor
// a savepoint per contract is paid. A run of its own commits every
// ContratosPorTransacao contracts, so that a long run keeps its
// transaction bounded.
void TCalculoFolha::CalcularPeriodo(TnDMConexao& conexao, const TnPeriodoFolha& periodo) {
  TnCalculoPorTipo porTipo(conexao, periodo);
  porTipo.PagarDissidioNaRescisao(PgtoDissidioNaRescisao);
  porTipo.ConsiderarHistoricoSalario(ConsiderarHistoricoSalario);
  const std::vector<int> contratos =
      ContratosDasSelecoes(conexao, porTipo.PeriodoDosDados(), porTipo.Contratos(Contratos),
                           {Estabelecimentos, Organogramas, TiposContrato, Sindicatos});
  if (porTipo.Regime() != TnRegimeCalculo::Agrupador)
    for (const TnContratoDemitido& d : ContratosDemitidosNoPeriodo(conexao, porTipo.PeriodoDosDados(), Contratos))
      avisos_.AddAviso("Contrato " + std::to_string(d.contrato) + " demitido em " + d.dataDemissao.ParaTextoBR() +
                           ": fora do cálculo do período (os seus dias são pagos na rescisão).",
                       std::to_string(periodo.empresa));
  TnExecucaoPeriodo execucao(conexao, periodo, porTipo, contratos, UsuarioAtual(), GerarMemoriaCalculo);
  try {
    OrdenarCatalogo(execucao.catalogo);
  } catch (const EnOrdenarEventos& e) {
    throw EnCalculoFolha(e.what());
  }
  for (const std::string& aviso : porTipo.Avisos()) avisos_.AddAviso(aviso, std::to_string(periodo.empresa));
  const TnTravaCalculo* trava = Simulado ? nullptr : &Trava(conexao, periodo);
  const bool propria = !Simulado && !conexao.InTransaction();
  // A run of its own commits as it goes: its period stays marked until it
  // ends (a run inside a caller's transaction is undone whole instead).
  const bool marca = propria && MarcarPeriodo(conexao, periodo, static_cast<int>(contratos.size()));
  if (propria) conexao.StartTransaction();
  int gravados = 0;
  try {
    if (marca)
      MarcarCalculoEmCurso(conexao, periodo.empresa, periodo.periodo, NomeUsuarioAtual(),
                           static_cast<int>(contratos.size()));
    int naTransacao = 0;
    for (int contrato : contratos) {
      if (trava && trava->Perdida())
        throw EnCalculoFolha("O cálculo da empresa " + std::to_string(periodo.empresa) + ", período " +
                             std::to_string(periodo.periodo) +
                             " foi interrompido: a trava do cálculo foi retomada por outro processo.");
      CalcularContrato(conexao, periodo, contrato, execucao);
      if (execucao.pendentes.size() == kContratosPorPonto) GravarPendentes(conexao, execucao);
      if (propria && ++naTransacao == ContratosPorTransacao) {
        GravarPendentes(conexao, execucao);
        if (marca) ContarCalculoGravado(conexao, periodo.empresa, periodo.periodo, gravados + naTransacao);
        conexao.Commit();
        gravados += naTransacao;
        naTransacao = 0;
        if (AposGravar) AposGravar(gravados);
        conexao.StartTransaction();
      }
    }
    GravarPendentes(conexao, execucao);
    if (marca) DesmarcarCalculo(conexao, periodo.empresa, periodo.periodo);
    if (propria) conexao.Commit();
  } catch (const std::exception& e) {
    if (propria && conexao.InTransaction()) conexao.RollBack();
    if (gravados > 0)
      Logar("Cálculo", "Empresa " + std::to_string(periodo.empresa) + ", período " + std::to_string(periodo.periodo) +
                           ": " + kTextoCalculoInterrompido + " com " + std::to_string(gravados) + " de " +
                           std::to_string(contratos.size()) + " contratos gravados: " + e.what());
    throw;
  }
}

// A mark left by a run that stopped halfway is told: this run redoes it when
// it calculates every contract of the period, and then marks the period
// afresh; a run of some contracts redoes only those, and the mark stays for
// the rest. False: the run leaves the period's mark as it is.
bool TCalculoFolha::MarcarPeriodo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contratos) {
  const auto anterior = LerCalculoInterrompido(conexao, periodo.empresa, periodo.periodo);
  const bool todos = Contratos.find_first_not_of(' ') == std::string::npos;
  if (anterior) {
    const std::string texto = DescreverCalculoInterrompido(periodo.periodo, *anterior) +
                              (todos ? ": este cálculo o refaz com os " + std::to_string(contratos) + " contratos."
                                     : ": este cálculo refaz só os contratos pedidos; o período segue marcado até um "
                                       "cálculo de todos os contratos.");
    avisos_.AddAviso(texto, std::to_string(periodo.empresa));
    Logar("Cálculo", "Empresa " + std::to_string(periodo.empresa) + ", " + texto);
  }
  return todos || !anterior;
}

bool TCalculoFolha::CalcularContrato(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int contrato,
                                     TnExecucaoPeriodo& execucao) {
  TnResultadoContrato resultado;
  std::optional<TnDadosContrato> aGravar;
  try {
    TnDadosContrato dados = execucao.carga.Retirar(contrato);
    if (auto f = execucao.ferias.find(contrato); f != execucao.ferias.end()) IntegrarFeriasNoMes(dados, std::move(f->second));
    // An intermittent worker's month takes in the competence's receipts.
    if (dados.categoriaIntermitente && execucao.porTipo.Regime() == TnRegimeCalculo::Mensal)
      dados.recibosIntermitentesNoMes = RecibosIntermitentesNoMes(conexao, periodo.empresa, dados.compet, contrato);
    if (!dados.temEscala)
      Notificacoes().Adicionar(periodo.empresa, contrato,
                               "Contrato " + std::to_string(contrato) +
                                   " sem escala de horários em vigor: usada a carga mensal de 220 horas.");
    std::vector<std::string> avisosDasTabelas;
    resultado = execucao.porTipo.Calcular(dados, execucao.catalogo, execucao.tabelas, GerarMemoriaCalculo, Simulador,
                                          avisosDasTabelas);
    for (const auto& aviso : avisosDasTabelas) avisos_.AddAviso(aviso, std::to_string(periodo.empresa));
    for (const auto& nota : resultado.avisos)
      avisos_.AddAviso(nota, std::to_string(periodo.empresa), std::to_string(contrato));
    if (!Simulado) aGravar = std::move(dados);
  } catch (const std::exception& e) {
    resultado = Falha(periodo, contrato, e.what());
    avisos_.AddErro(e.what(), std::to_string(periodo.empresa), std::to_string(contrato));
  }
  resultados_.push_back(std::move(resultado));
  if (aGravar) execucao.pendentes.push_back({std::move(*aGravar), resultados_.size() - 1});
  return !resultados_.back().falhou;
}

void TCalculoFolha::GravarPendentes(TnDMConexao& conexao, TnExecucaoPeriodo& execucao) {
  auto& pendentes = execucao.pendentes;
  if (pendentes.empty()) return;
  const auto gravar = [&](const TnExecucaoPeriodo::TnPendente& p) {
    execucao.gravacao.Gravar(p.dados, resultados_[p.resultado]);
  };
  // The group's new rows go in a few block writes at its end.
  auto& gravacao = execucao.gravacao;
  gravacao.Adiar(true);
  try {
    SobPonto(conexao, [&] {
      gravacao.Descartar();
      for (const auto& p : pendentes) gravar(p);
      gravacao.Concluir();
    });
  } catch (const std::exception&) {
    for (const auto& p : pendentes) {
      try {
        SobPonto(conexao, [&] {
          gravacao.Descartar();
          gravar(p);
          gravacao.Concluir();
        });
      } catch (const std::exception& e) {
        const TnResultadoContrato& r = resultados_[p.resultado];
        avisos_.AddErro(e.what(), std::to_string(r.empresa), std::to_string(r.contrato));
        resultados_[p.resultado] = Falha(execucao.gravacao.Periodo(), r.contrato, e.what());
      }
    }
  }
  pendentes.clear();
}

void TCalculoFolha::ExecutarRecibos(TnDMConexao& conexao) {
  if (DataInicial.EhZero()) throw EnCalculoFolha("Informe a data inicial das férias do cálculo.");
  std::string validas;
  try {
    validas = TnruvUtilCalculo::Compartilhado().BuscarValidarEmpresaParaCalculo(
        conexao, Empresas, 0, DataInicial.InicioDoMes(), TipoCalculo,
        Simulado ? TnTipoSimulado::tsSimulacao : TnTipoSimulado::tsNenhum, false, 0);
  } catch (const EnEmpresaCalculo& e) {
    throw EnCalculoFolha(e.what());
  }
  TnCacheTabelasLegais tabelas(conexao);
  const bool propria = !Simulado && !conexao.InTransaction();
  for (const TnFaixa& faixa : LerIntervalo(validas)) {
    const int ate = faixa.ate ? faixa.ate->ComoInteger() : faixa.de.ComoInteger();
    for (int empresa = faixa.de.ComoInteger(); empresa <= ate; ++empresa) {
      const std::string textoEmpresa = std::to_string(empresa);
      const auto recibos = RecibosDoPedido(conexao, empresa, Contratos, TipoCalculo, DataInicial, SeqRecibo);
      if (recibos.empty())
        avisos_.AddAviso("Nenhum recibo de férias com início em " + DataInicial.ParaTextoBR() + " a calcular.",
                         textoEmpresa);
      for (const TnChaveRecibo& chave : recibos) {
        TnResultadoContrato resultado;
        try {
          const TnReciboLido recibo = CarregarRecibo(conexao, tabelas, chave, TipoCalculo);
          TnResultadoRecibo calculado = CalcularReciboFerias(recibo.entrada);
          for (const std::string& aviso : recibo.avisos) avisos_.AddAviso(aviso, textoEmpresa);
          calculado.contrato.empresa = empresa;
          calculado.contrato.contrato = chave.contrato;
          if (!Simulado) {
            // Each receipt alone: one that fails leaves its earlier rows.
            std::vector<std::string> avisosGravacao;
            GravarSozinho(conexao, propria, [&] {
              avisosGravacao = GravarReciboFerias(conexao, recibo, calculado, UsuarioAtual(), GerarMemoriaCalculo);
            });
            for (std::string& aviso : avisosGravacao)
              avisos_.AddAviso(std::move(aviso), textoEmpresa, std::to_string(chave.contrato));
          }
          resultado = std::move(calculado.contrato);
        } catch (const std::exception& e) {
          resultado = FalhaDoRecibo(chave.Nome(), empresa, chave.contrato, e, avisos_);
        }
        resultados_.push_back(std::move(resultado));
      }
    }
  }
}

// Each receipt on its own, under a savepoint: one that fails keeps its
// earlier rows and the run goes on with the others.
void TCalculoFolha::ExecutarRecibosIntermitentes(TnDMConexao& conexao) {
  if (Competencia.EhZero()) throw EnCalculoFolha("Informe a competência do cálculo intermitente.");
  const TnData competencia = Competencia.InicioDoMes();
  TnCacheTabelasLegais tabelas(conexao);
  std::optional<TnCatalogoCalculo> catalogo;
  const bool propria = !Simulado && !conexao.InTransaction();
  for (const TnFaixa& faixa : LerIntervalo(Empresas)) {
    const int ate = faixa.ate ? faixa.ate->ComoInteger() : faixa.de.ComoInteger();
    for (int empresa = faixa.de.ComoInteger(); empresa <= ate; ++empresa) {
      const std::string textoEmpresa = std::to_string(empresa);
      const auto recibos = RecibosIntermitentesDoPedido(conexao, empresa, Contratos, CodigoConvocacao, competencia,
                                                        CodigoTipoCalcRecibo, SeqReciboIntermitente);
      if (recibos.empty())
        avisos_.AddAviso("Nenhum recibo intermitente da competência " + TextoCompetencia(competencia) + " a calcular.",
                         textoEmpresa);
      if (!recibos.empty() && !catalogo) {
        catalogo = CarregarCatalogoCalculo(conexao);
        try {
          OrdenarCatalogo(*catalogo);
        } catch (const EnOrdenarEventos& e) {
          throw EnCalculoFolha(e.what());
        }
      }
      for (const TnChaveReciboIntermitente& chave : recibos) {
        TnResultadoContrato resultado;
        try {
          const TnDadosContrato dados = CarregarReciboIntermitente(conexao, chave, SemDataPgto ? TnData() : DataPgto);
          std::vector<std::string> avisosDasTabelas;
          resultado = CalcularReciboIntermitente(dados, *catalogo, tabelas, GerarMemoriaCalculo, avisosDasTabelas);
          for (const auto& aviso : avisosDasTabelas) avisos_.AddAviso(aviso, textoEmpresa);
          for (const auto& nota : resultado.avisos) avisos_.AddAviso(nota, textoEmpresa, std::to_string(chave.contrato));
          if (!Simulado) {
            GravarSozinho(conexao, propria,
                          [&] { GravarReciboIntermitente(conexao, chave, resultado, UsuarioAtual()); });
          }
        } catch (const std::exception& e) {
          resultado = FalhaDoRecibo(chave.Nome(), empresa, chave.contrato, e, avisos_);
        }
        resultados_.push_back(std::move(resultado));
      }
    }
  }
}

// The partial termination of the one contract the request names, with
// sequence SeqRecibo, from DataInicial (zero: the start of its last period)
// to its date; written in one transaction of its own when the run has none.
// A receipt that cannot be calculated keeps its earlier rows and is named in
// the warnings.
void TCalculoFolha::ExecutarResilicao(TnDMConexao& conexao) {
  // One code, not a range nor a list.
  const auto unico = [](const std::string& texto) {
    const std::vector<TnFaixa> faixas = LerIntervalo(texto);
    if (faixas.size() != 1 || (faixas[0].ate && faixas[0].ate->ComoInteger() != faixas[0].de.ComoInteger())) return 0;
    return faixas[0].de.ComoInteger();
  };
  const TnChaveResilicao chave{unico(Empresas), unico(Contratos), SeqRecibo};
  if (chave.empresa <= 0 || chave.contrato <= 0)
    throw EnCalculoFolha("Informe uma empresa e um contrato para o cálculo da resilição.");
  if (chave.seq <= 0) throw EnCalculoFolha("Informe a sequência da resilição a calcular.");
  TnCacheTabelasLegais tabelas(conexao);
  TnCatalogoCalculo catalogo = CarregarCatalogoCalculo(conexao);
  try {
    OrdenarCatalogo(catalogo);
  } catch (const EnOrdenarEventos& e) {
    throw EnCalculoFolha(e.what());
  }
  const std::string textoEmpresa = std::to_string(chave.empresa);
  TnResultadoContrato resultado;
  try {
    const TnDadosContrato dados = CarregarResilicao(conexao, chave, DataInicial, DataPgto);
    std::vector<std::string> avisosDasTabelas;
    resultado = CalcularComTabelas(dados, catalogo, tabelas, GerarMemoriaCalculo, avisosDasTabelas);
    for (const auto& aviso : avisosDasTabelas) avisos_.AddAviso(aviso, textoEmpresa);
    for (const auto& nota : resultado.avisos) avisos_.AddAviso(nota, textoEmpresa, std::to_string(chave.contrato));
    if (!Simulado)
      GravarSozinho(conexao, !conexao.InTransaction(), [&] {
        GravarResilicaoCalculada(conexao, chave, dados, catalogo, resultado, UsuarioAtual());
      });
  } catch (const std::exception& e) {
    resultado = FalhaDoRecibo(chave.Nome(), chave.empresa, chave.contrato, e, avisos_);
  }
  resultados_.push_back(std::move(resultado));
}

}  // namespace payroll
