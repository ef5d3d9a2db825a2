#include "nValidacaoReciboFerias_U.h"

#include <memory>
#include <stdexcept>

#include "nRegrasReciboFerias_U.h"
#include "nRuvDMReciboFeriasBase_U.h"
#include "nValidacoesReciboFerias_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

// A contract's leaves that meet a span (company, contract, span start, span
// end), but the vacation's own leaves (2 the vacation, 9 the paid leave after
// a collective vacation, 16 the prize days): the receipts themselves are
// compared by the overlap check, and a receipt being changed finds its own.
constexpr const char* kTextoAfastamentosNoPeriodo =
    "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.CODIGOSIT, A.DATATERMINO FROM AFASTAMENTO A "
    "WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND A.DATAAFAST <= :DATAFIM AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :DATAINICIO) "
    "AND A.CODIGOSIT NOT IN (2, 9, 16) ORDER BY A.DATAAFAST, A.SEQ";

// The contract's receipts of the same parcel whose span meets [inicio, fim],
// but this receipt (its current and, when edited, its stored key).
constexpr const char* kSQLRecibosSobrepostos =
    "SELECT R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS, R.DATAFINALFERIAS, R.DATAABONO, R.DIASABONO FROM RECIBOFERIAS R "
    "WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA AND R.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND R.DATAINICIALFERIAS <= :FIM AND R.DATAFINALFERIAS >= :INICIO AND R.SEQRECIBOFERIAS = :SEQ "
    "AND NOT (R.DATAINICIALFERIAS = :INICIOFERIAS AND R.DATAINICIAL = :INICIOPERIODO) "
    "AND NOT (R.DATAINICIALFERIAS = :INICIOFERIASANTES AND R.DATAINICIAL = :INICIOPERIODOANTES) "
    "ORDER BY R.CODIGOFUNCCONTR, R.DATAINICIALFERIAS";

// Another receipt of the contract whose sold days (DATAABONO to the end)
// hold the date.
constexpr const char* kSQLConflitoAbono =
    "SELECT R.DATAINICIALFERIAS FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND R.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND R.DATAABONO IS NOT NULL AND R.DATAABONO <= :DATA "
    "AND R.DATAFINALFERIAS >= :DATA2 AND NOT (R.DATAINICIAL = :INICIOPERIODO "
    "AND R.SEQRECIBOFERIAS = :SEQ AND R.DATAINICIALFERIAS = :INICIOFERIAS)";

// The contract's 13th-salary calculations (type 23) of competences from
// :DE to :ATE.
constexpr const char* kSQLAdiantamento13Calculado =
    "SELECT COUNT(*) AS QTDE FROM FUNCPERCALCULO F JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA "
    "AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.CODIGOTIPOCALC = 23 AND P.COMPET BETWEEN :DE AND :ATE";

// The end of the open acquisition period (the first by its end).
constexpr const char* kSQLFimPeriodoAberto =
    "SELECT P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.DATAINICIAL = :DATAINICIAL AND P.SITPERIODO = 1 "
    "ORDER BY P.DATAFINAL";

constexpr const char* kSQLSituacaoPeriodo =
    "SELECT P.SITPERIODO, P.DATAFINAL FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.DATAINICIAL = :DATAINICIAL";

constexpr const char* kSQLEstabilidadeNaData =
    "SELECT E.CODIGOESTABIL FROM FUNCESTABIL E WHERE E.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND E.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND E.DATAINICIAL = :DATAINICIAL";

TnDecimal DecimalDe(const TnValor& v) { return v.EhNulo() ? TnDecimal() : v.ComoDecimal(); }
std::string TextoDe(const TnValor& v) { return v.EhNulo() ? std::string() : v.ComoString(); }
int Truncar(const TnDecimal& d) { return static_cast<int>(d.Arredondar(0, TnArredondamento::Truncar).ParaInt64()); }
TnDecimal Round2(const TnDecimal& d) { return d.Arredondar(2); }

bool TemLinha(std::string_view sql, const TnParametros& p) {
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(sql, p);
  const bool tem = !cur->IsEmpty();
  DestruirSQL(cur);
  return tem;
}

// Abandons the save after an answer or a rule that says so: on the field
// when one is named (the host focuses it), else the operation's cancel.
[[noreturn]] void AbortarValidacaoReciboFerias(const std::string& texto, const char* campo) {
  if (campo != nullptr) throw EnField(campo, texto);
  CancelarOperacao(texto);
}

}  // namespace

// ---------------------------------------------------------------- free rules

std::string ListaCompetenciasFechadas(const std::vector<TnData>& competencias) {
  if (competencias.empty()) return {};
  std::string lista;
  int n = 0;
  for (TnData c : competencias) {
    lista += c.ParaTextoMesAno() + " , ";
    if (++n % 5 == 0) lista += "\r\n";
  }
  const std::size_t corte = competencias.size() % 5 == 0 ? 4 : 2;
  lista.resize(lista.size() > corte ? lista.size() - corte : 0);
  return lista;
}

TnData CalcularDataAvisoFerias(int empresa, int contrato, TnData inicioFerias, TnData dataAbono,
                               TnDecimal diasAbono) {
  TnData aviso = inicioFerias.SomarDias(-30);
  if (!dataAbono.EhZero() && dataAbono == inicioFerias) aviso = aviso.SomarDias(Truncar(diasAbono));
  return payroll::PegarProximaDataPelaEscala(empresa, contrato, aviso, -1, 49, false);
}

TnData CalcularDataSolicitacaoAbono(int empresa, int contrato, TnData fimPeriodoAquis) {
  const TnData base = fimPeriodoAquis.EhZero() ? TnData() : fimPeriodoAquis.SomarDias(-15);
  return payroll::PegarProximaDataPelaEscala(empresa, contrato, base, -1, 0, false);
}

// ---------------------------------------------------------------- the class

TnValidacaoReciboFerias::TnValidacaoReciboFerias(TnDMClientDataSet& modulo, TnValidacoesReciboFerias& validacoes,
                                                 TnRegrasReciboFerias& regras)
    : modulo_(modulo), validacoes_(validacoes), regras_(regras) {}

void TnValidacaoReciboFerias::IniciarGravacao() {
  estado_ = TnEstadoPeriodoRecibo{};
  validacoes_.gSitPeriodoAquis.reset();
}

TnField& TnValidacaoReciboFerias::F(const char* nome) const { return modulo_.nClientDataSet().FieldByName(nome); }
TnValor TnValidacaoReciboFerias::V(const char* nome) const { return F(nome).Valor(); }
TnValor TnValidacaoReciboFerias::Antigo(const char* nome) const {
  return Editando() ? F(nome).OldValue() : TnValor();
}
void TnValidacaoReciboFerias::Definir(const char* nome, const TnValor& valor) {
  TnField& f = F(nome);
  if (f.Valor() == valor) return;
  f.DefinirValor(valor);
}

bool TnValidacaoReciboFerias::Editando() const {
  return modulo_.nClientDataSet().State() == TnDataSetState::dsEdit;
}
bool TnValidacaoReciboFerias::Cloud() const { return regras_.Modos().cloud; }
bool TnValidacaoReciboFerias::Teste() const { return modulo_.ModoTeste() || fw::ModoTeste(); }
bool TnValidacaoReciboFerias::CalculandoProgramadas() const {
  return regras_.CalculandoProgramadas() || validacoes_.CalculandoProgramadas;
}

// Where a person is at the module to answer: the desktop form, the web
// client and the command line (a module opened by the host, not by code),
// never the job service.
bool TnValidacaoReciboFerias::ModoFormOuCloud() const {
  if (validacoes_.ExecutadoPeloServico) return false;
  const TnRegrasReciboFerias::TnModos m = regras_.Modos();
  return m.cloud || m.formulario || !modulo_.SemForm();
}

bool TnValidacaoReciboFerias::Perguntar(const std::string& texto) {
  return nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

void TnValidacaoReciboFerias::Avisar(const std::string& texto) {
  if (Ganchos.exibirAviso) {
    Ganchos.exibirAviso(texto);
    return;
  }
  if (auto* base = dynamic_cast<TnRuvDMReciboFeriasBase*>(&modulo_)) {
    base->ExibirAviso(texto);
    return;
  }
  if (CalculandoProgramadas() || modulo_.Importacao() || Teste()) return;
  nMessageDlg(texto, TnTipoDialogo::Aviso, {kTituloAvisoOK});
}

// The module's summary as the small checks read it.
void TnValidacaoReciboFerias::SincronizarResumo() {
  const TnResumoPeriodoAquis& r = regras_.Resumo();
  validacoes_.Resumo = {.diasDireito = r.diasDireito,
                        .diasJaPagos = r.diasJaPagos,
                        .diasAbonoJaPagos = r.diasAbonoJaPagos,
                        .diasSaldo = r.diasSaldo,
                        .diasDireitoTotal = TnDecimal(regras_.DiasDireitoTotal())};
}

std::vector<TnData> TnValidacaoReciboFerias::DatasDesconsiderar() const {
  if (Ganchos.datasDesconsiderar) return Ganchos.datasDesconsiderar();
  return payroll::ControleDatasFeriasUtil().PegarDatasDesconsiderarRecibo(
      InteiroOuZero(V("CODIGOEMPRESA")), InteiroOuZero(V("CODIGOFUNCCONTR")), DataOuVazia(V("DATAINICIAL")),
      DataOuVazia(V("DATAINICIALFERIAS")), 1);
}

// ---------------------------------------------------------------- A

void TnValidacaoReciboFerias::ValidarDado() {
  // 1: in import mode only the framework's own row validation (the module's base) runs.
  if (modulo_.Importacao()) return;
  // 2
  if (Cloud()) {
    regras_.AtualizarResumoPeriodoAquisitivo();
    SincronizarResumo();
    if (!validacoes_.EhOrigemAutomatica()) (void)validacoes_.ValidarSaldoDiasFerias();
  }
  // 3
  if (InteiroOuZero(V("SEQRECIBOFERIAS")) == 1) {
    // 4
    if (InteiroOuZero(V("TIPORECIBO")) == kReciboColetivo) return;
    // 5: the base's own row validation ran in the module's hook.
    // 6, 7, 8
    if (!validacoes_.EhSimulacaoKiv()) ValidarLimiteAbono();
    ValidarCompetInicial();
    if (Editando()) validacoes_.VerificarAlteracaoParcelado();
    // 9, 10
    if (InteiroOuZero(V("CODIGOEMPRESA")) < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
    if (InteiroOuZero(V("CODIGOFUNCCONTR")) < 1) throw EnField("CODIGOFUNCCONTR", kMsgCodigoContratoInvalido);
    // 11
    if (TextoDe(V("DESCONTPARCELA")) != "1")
      Definir("COMPETINICIAL", TnValor());
    else if (V("COMPETINICIAL").EhNulo())
      throw EnField("COMPETINICIAL", kMsgCompetenciaInvalida);
    // 12, 13, 14
    const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS")), fim = DataOuVazia(V("DATAFINALFERIAS"));
    if (!inicio.EhZero() && !fim.EhZero() && fim < inicio)
      throw EnField("DATAINICIALFERIAS", kMsgDataInicialFeriasMaiorFinal);
    if (V("DATAINICIAL").EhNulo()) throw EnField("DATAINICIAL", kMsgDataInicialPeriodoVazia);
    if (inicio.EhZero()) throw EnField("DATAINICIALFERIAS", kMsgDataInicialFeriasVazia);
    // 15
    if (V("DATAPGTO").EhNulo() && modulo_.EstadoCampo("DATAPGTO").enabled)
      throw EnField("DATAPGTO", kMsgDataPgtoVazia);
    // 16
    const int forma = InteiroOuZero(V("FORMAGERACAO"));
    if (forma < 0 || forma > 3) throw EnField("FORMAGERACAO", kMsgFormaGeracaoInvalida);
    // 17
    if (TextoDe(V("DESCONTPARCELA")) == "1") {
      if (InteiroOuZero(V("NUMEROPARCELA")) < 1) throw EnField("NUMEROPARCELA", kMsgNumeroParcelasZero);
    } else {
      Definir("NUMEROPARCELA", 0);
    }
    // 18 to 21
    ValidarRetornoFerias();
    ValidarAdiantamento13();
    if (ModoFormOuCloud() && (inicio.Mes() == 1 || inicio.Mes() == 12) && TextoDe(V("PAGAADTO13")) == "1" &&
        !Perguntar(kMsgAdto13DezembroJaneiro))
      AbortarValidacaoReciboFerias(kMsgAdto13DezembroJaneiro, "PAGAADTO13");
    if (ModoFormOuCloud() && TextoDe(V("PAGAUMTERCO")) == "0" &&
        !payroll::InicioFeriasEmJanelaUmTercoEmSeparado(inicio) && !Perguntar(kMsgUmTercoMPV))
      AbortarValidacaoReciboFerias(kMsgUmTercoMPV, "PAGAUMTERCO");
    // 22
    if (!validacoes_.EhSimulacaoKiv())
      validacoes_.VerificarPeriodoApuracaoeSocial(InteiroOuZero(V("CODIGOEMPRESA")), inicio, DataOuVazia(V("DATAPGTO")));
    // 23, 24, 25
    ValidarAfastamentoFerias();
    if (!validacoes_.ConfirmarAvisoPrevio()) AbortarValidacaoReciboFerias(kMsgAvisoPrevioCadastrado, nullptr);
    if (!CalculandoProgramadas()) VerificarConflitoAbono();
  }
  // 26
  if (Cloud()) ValidarAntesGravar();
}

// 18: one day before or after the expected return.
void TnValidacaoReciboFerias::ValidarRetornoFerias() {
  const TnData retornoEsperado =
      payroll::PegarDataRetornoFerias(InteiroOuZero(V("CODIGOEMPRESA")), InteiroOuZero(V("CODIGOFUNCCONTR")),
                                    DataOuVazia(V("DATAINICIALFERIAS")), DataOuVazia(V("DATAFINALFERIAS")),
                                    DataOuVazia(V("DATAABONO")), DecimalDe(V("DIASABONO")), false);
  const TnData de = retornoEsperado.SomarDias(-1), ate = retornoEsperado.SomarDias(1);
  const TnData retorno = DataOuVazia(V("DATARETORNOFERIAS"));
  if (retorno < de || retorno > ate)
    throw EnField("DATARETORNOFERIAS",
                  std::string(kMsgRetornoFerias) + de.ParaTextoBR() + kMsgRetornoFeriasE + ate.ParaTextoBR());
}

// 19: a 13th-salary calculation of the year up to the start.
void TnValidacaoReciboFerias::ValidarAdiantamento13() {
  if (TextoDe(V("PAGAADTO13")) != "1") return;
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS"));
  std::unique_ptr<TnClientDataSet> cur =
      ExecutarSQL(kSQLAdiantamento13Calculado, {{"CODIGOEMPRESA", V("CODIGOEMPRESA")},
                                                {"CODIGOFUNCCONTR", V("CODIGOFUNCCONTR")},
                                                {"DE", TnData::DeAnoMesDia(inicio.Ano(), 1, 1)},
                                                {"ATE", inicio}});
  const bool calculado = !cur->IsEmpty() && InteiroOuZero(cur->FieldByName("QTDE").Valor()) > 0;
  DestruirSQL(cur);
  if (calculado) throw EnField("PAGAADTO13", kMsgAdto13JaCalculado);
}

// ---------------------------------------------------------------- I

void TnValidacaoReciboFerias::ValidarLimiteAbono() {
  if (!ModoFormOuCloud()) return;
  const TnDecimal jaPagos = regras_.Resumo().diasAbonoJaPagos;
  const TnDecimal total = TnDecimal(regras_.DiasDireitoTotal());
  const TnDecimal abono = DecimalDe(V("DIASABONO"));
  // Compared as jaPagos * 3 against the total: a third without rounding.
  const TnDecimal tres(3);
  if (Editando()) {
    const TnDecimal alterado = TnDecimal(Truncar(abono - DecimalDe(Antigo("DIASABONO"))));
    if ((jaPagos + alterado) * tres <= total) return;
  }
  if ((jaPagos + abono) * tres > total && !Perguntar(kMsgLimiteAbonoArt143))
    AbortarValidacaoReciboFerias(kMsgLimiteAbonoArt143, "DIASABONO");
}

void TnValidacaoReciboFerias::ValidarCompetInicial() {
  if (InteiroOuZero(V("TIPORECIBO")) != kReciboNormal || TextoDe(V("DESCONTPARCELA")) != "1") return;
  const TnData compet = DataOuVazia(V("COMPETINICIAL"));
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS"));
  if (compet.EhZero() || inicio.EhZero()) return;
  if (compet < inicio.InicioDoMes()) throw EnField("COMPETINICIAL", kMsgCompetInicialAntesFerias);
}

void TnValidacaoReciboFerias::ValidarAfastamentoFerias() {
  const TnGozoFerias g = GozoFerias(DataOuVazia(V("DATAINICIALFERIAS")), DataOuVazia(V("DATAFINALFERIAS")),
                                    DataOuVazia(V("DATAABONO")), DecimalDe(V("DIASABONO")));
  if (g.inicio.EhZero() || g.fim.EhZero()) return;
  if (TemLinha(kSQLAfastamento23, {{"CODIGOEMPRESA", V("CODIGOEMPRESA")},
                                   {"CODIGOFUNCCONTR", V("CODIGOFUNCCONTR")},
                                   {"DATAINICIO", g.inicio},
                                   {"DATAFIM", g.fim}}))
    throw EnField("DATAINICIALFERIAS", kMsgFeriasDentroAfastamento);
}

void TnValidacaoReciboFerias::VerificarConflitoAbono() {
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS"));
  if (inicio.EhZero()) return;
  const bool conflita = TemLinha(kSQLConflitoAbono, {{"CODIGOEMPRESA", V("CODIGOEMPRESA")},
                                                     {"CODIGOFUNCCONTR", V("CODIGOFUNCCONTR")},
                                                     {"DATA", inicio},
                                                     {"DATA2", inicio},
                                                     {"INICIOPERIODO", V("DATAINICIAL")},
                                                     {"SEQ", V("SEQRECIBOFERIAS")},
                                                     {"INICIOFERIAS", inicio}});
  if (conflita && !Perguntar(kMsgConflitoAbono)) AbortarValidacaoReciboFerias(kMsgConflitoAbono, "DATAINICIALFERIAS");
}

// ---------------------------------------------------------------- C

TnData TnValidacaoReciboFerias::PegarDataFinalGozo() const {
  return PegarDataFinalGozo(DataOuVazia(V("DATAINICIALFERIAS")), DataOuVazia(V("DATAFINALFERIAS")));
}

TnData TnValidacaoReciboFerias::PegarDataFinalGozo(TnData inicio, TnData fim) const {
  const TnDecimal diasFerias = DecimalDe(V("DIASFERIAS"));
  const int premio = InteiroOuZero(V("DIASPREMIO"));
  if ((diasFerias + TnDecimal(premio)).Sinal() <= 0) return fim;
  const int abono = Truncar(DecimalDe(V("DIASABONO")));
  const TnData inicioFerias = DataOuVazia(V("DATAINICIALFERIAS"));
  const TnData dataAbono = DataOuVazia(V("DATAABONO"));
  TnData de = inicio;
  if (abono <= 0) {
    // S to E
  } else if (!dataAbono.EhZero() && inicioFerias == dataAbono) {
    de = inicioFerias.SomarDias(abono);
  } else {
    fim = DataOuVazia(V("DATAFINALFERIAS")).SomarDias(-abono);
  }
  if (!de.EhZero() && !fim.EhZero() &&
      TemLinha(kSQLAfastamento09, {{"CODIGOEMPRESA", V("CODIGOEMPRESA")},
                                   {"CODIGOFUNCCONTR", V("CODIGOFUNCCONTR")},
                                   {"DATAINICIO", de},
                                   {"DATAFIM", fim.SomarDias(premio)}}))
    throw EnField("DATAINICIAL", kMsgFuncionarioNaoTrabalhando);
  return fim;
}

// ---------------------------------------------------------------- B

void TnValidacaoReciboFerias::ValidarAntesGravar() {
  if (modulo_.Importacao() || InteiroOuZero(V("SEQRECIBOFERIAS")) != 1) return;
  const int empresa = InteiroOuZero(V("CODIGOEMPRESA")), contrato = InteiroOuZero(V("CODIGOFUNCCONTR"));
  // 1, 2
  if (Ganchos.atualizarDatasDesconsiderar) Ganchos.atualizarDatasDesconsiderar();
  if (CalculandoProgramadas()) {
    regras_.AtualizarResumoPeriodoAquisitivo();
    SincronizarResumo();
  }
  // 3
  if (modulo_.nClientDataSet().State() == TnDataSetState::dsInsert) {
    std::unique_ptr<TnClientDataSet> p = ExecutarSQL(
        kSQLSituacaoPeriodo,
        {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", V("DATAINICIAL")}});
    const int situacao = p->IsEmpty() ? 0 : InteiroOuZero(p->FieldByName("SITPERIODO").Valor());
    DestruirSQL(p);
    if (situacao != 1) throw EnField("DATAINICIAL", kMsgSituacaoPeriodoAberto);
  }
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS")), fim = DataOuVazia(V("DATAFINALFERIAS"));
  // 4
  if (PodeImportarDatasDesconsiderar && Ganchos.importarDatasProgramacao) {
    const TnData fimGozo = PegarDataFinalGozo(inicio, fim);
    Ganchos.importarDatasProgramacao(inicio, fimGozo);
  }
  // 5
  std::vector<TnData> datas = Cloud() ? payroll::ControleDatasFeriasUtil().PegarDatasDesconsiderarRecibo(
                                            empresa, contrato, DataOuVazia(V("DATAINICIAL")), inicio, 1)
                                      : DatasDesconsiderar();
  const std::string fora =
      payroll::DataDesconsiderarEhValido(InteiroOuZero(V("CONCESSAOABONO")), datas, inicio, fim,
                                       Truncar(DecimalDe(V("DIASFERIAS"))), Truncar(DecimalDe(V("DIASABONO"))));
  if (!fora.empty() && !Teste() && !validacoes_.ExecutadoPeloServico)
    throw std::runtime_error(std::string(kMsgDatasDesconsiderarFora1) + fora + "\r\n" + kMsgDatasDesconsiderarFora2);
  // 6, 7
  if (!ManterDiasRemun) Definir("DIASREMUN", TnDecimal());
  const int n = payroll::ControleDatasFeriasUtil().PegarDiasDesconsiderar(datas, TnData());
  // 8, 9, 10, 11
  VerificarRecibosSobrepostos();
  ValidarDataAbono(n);
  CalcularSaldoEPeriodo(datas);
  CalcularDatasAvisoESolicitacao();
  // 12
  if (TextoDe(V("DESCONTPARCELA")) == "0") {
    Definir("NUMEROPARCELA", 0);
    Definir("COMPETINICIAL", TnValor());
  }
  // 13 to 16
  DecidirEstabilidade();
  AvisarDescontosSindicais();
  PerguntarDescontarVale();
  if (InteiroOuZero(V("TIPORECIBO")) != kReciboColetivo && !validacoes_.EhSimulacaoKiv())
    AvisarCompetenciaFechada(empresa, DataOuVazia(V("DATAPGTO")));
}

// D: every receipt whose span meets this one is compared, not just the first.
void TnValidacaoReciboFerias::VerificarRecibosSobrepostos() {
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS")), fim = DataOuVazia(V("DATAFINALFERIAS"));
  if (inicio.EhZero() || fim.EhZero()) return;
  const TnValor inicioAntes = Editando() ? F("DATAINICIALFERIAS").OldValue() : V("DATAINICIALFERIAS");
  const TnValor periodoAntes = Editando() ? F("DATAINICIAL").OldValue() : V("DATAINICIAL");
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      kSQLRecibosSobrepostos, {{"CODIGOEMPRESA", V("CODIGOEMPRESA")},
                               {"CODIGOFUNCCONTR", V("CODIGOFUNCCONTR")},
                               {"FIM", fim},
                               {"INICIO", inicio},
                               {"SEQ", V("SEQRECIBOFERIAS")},
                               {"INICIOFERIAS", inicio},
                               {"INICIOPERIODO", V("DATAINICIAL")},
                               {"INICIOFERIASANTES", inicioAntes.EhNulo() ? TnValor(inicio) : inicioAntes},
                               {"INICIOPERIODOANTES", periodoAntes.EhNulo() ? V("DATAINICIAL") : periodoAntes}});
  const TnGozoFerias este = GozoFerias(inicio, fim, DataOuVazia(V("DATAABONO")), DecimalDe(V("DIASABONO")));
  bool conflita = false;
  for (cur->First(); !cur->Eof() && !conflita; cur->Next()) {
    const TnGozoFerias outro = GozoFerias(
        DataOuVazia(cur->FieldByName("DATAINICIALFERIAS").Valor()), DataOuVazia(cur->FieldByName("DATAFINALFERIAS").Valor()),
        DataOuVazia(cur->FieldByName("DATAABONO").Valor()), DecimalDe(cur->FieldByName("DIASABONO").Valor()));
    conflita = GozosConflitam(inicio, este, outro);
  }
  DestruirSQL(cur);
  if (conflita) throw EnField("DATAINICIALFERIAS", kMsgPeriodoConflita);
}

// E
void TnValidacaoReciboFerias::ValidarDataAbono(int diasDesconsiderar) {
  const TnDecimal abono = DecimalDe(V("DIASABONO"));
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS")), dataAbono = DataOuVazia(V("DATAABONO"));
  if (abono.Sinal() <= 0 || dataAbono == inicio) return;
  const TnData esperada = inicio.SomarDias(Truncar(DecimalDe(V("DIASFERIAS"))) + diasDesconsiderar);
  if (dataAbono != esperada) throw EnField("DIASABONO", kMsgDataAbonoInvalida);
}

// F
void TnValidacaoReciboFerias::CalcularSaldoEPeriodo(const std::vector<TnData>& datas) {
  const TnResumoPeriodoAquis& r = regras_.Resumo();
  SincronizarResumo();
  const TnDecimal direitoTotal(regras_.DiasDireitoTotal());
  const TnDecimal dias = DecimalDe(V("DIASFERIAS")), abono = DecimalDe(V("DIASABONO"));
  const TnDecimal diasAntes = DecimalDe(Antigo("DIASFERIAS")), abonoAntes = DecimalDe(Antigo("DIASABONO"));
  const TnDecimal disponivel = direitoTotal - r.diasJaPagos - r.diasAbonoJaPagos;
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS")), inicioPeriodo = DataOuVazia(V("DATAINICIAL"));
  const int empresa = InteiroOuZero(V("CODIGOEMPRESA")), contrato = InteiroOuZero(V("CODIGOFUNCCONTR"));
  const bool editando = Editando();
  // 1, 2
  saldo_ = r.diasDireito - r.diasJaPagos - r.diasAbonoJaPagos;
  if (editando) {
    validacoes_.VerificarDiasAcimaDireito(TnDecimal(Truncar(disponivel + diasAntes + abonoAntes)), dias + abono);
    saldo_ = saldo_ + diasAntes + abonoAntes - dias - abono;
  } else {
    validacoes_.VerificarDiasAcimaDireito(disponivel, dias + abono);
    saldo_ = saldo_ - dias - abono;
  }
  // 3
  validacoes_.ValidarFeriasAntesPeriodoVencido();
  // 4
  TnData fimAberto;
  {
    std::unique_ptr<TnClientDataSet> p = ExecutarSQL(
        kSQLFimPeriodoAberto,
        {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", inicioPeriodo}});
    if (!p->IsEmpty()) fimAberto = DataOuVazia(p->FieldByName("DATAFINAL").Valor());
    DestruirSQL(p);
  }
  // 5
  if (!Teste() && fimAberto > inicio && validacoes_.QuestionarReciboProgramacao(1))
    AbortarValidacaoReciboFerias(payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::PeriodoNaoVencido), "DIASPREMIO");
  if (saldo_ <= TnDecimal::DeTexto("0.1")) saldo_ = TnDecimal();
  validacoes_.Resumo.diasSaldo = saldo_;
  // 6
  const bool coletivo = InteiroOuZero(V("TIPORECIBO")) == kReciboColetivo;
  if (!coletivo) {
    if (!validacoes_.EhSimulacaoKiv()) {
      payroll::TnRuvUtilValidarDataInicialFerias regra;
      regra.empresa = empresa;
      regra.contrato = contrato;
      regra.inicioFerias = inicio;
      if (!regra.ValidarDataInicialFerias())
        AbortarValidacaoReciboFerias(regra.Mensagem().empty() ? std::string(kMsgValidacaoDataInicialFerias)
                                         : std::string(kMsgValidacaoDataInicialFerias) + "\r\n" + regra.Mensagem(),
                nullptr);
    }
    if (!Teste() && inicio.DiaDaSemana() == 6 && validacoes_.QuestionarReciboProgramacao(2))
      AbortarValidacaoReciboFerias(payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::InicioNaSexta), nullptr);
    if (!Teste() && dias + abono < TnDecimal(10) && validacoes_.QuestionarReciboProgramacao(3))
      AbortarValidacaoReciboFerias(payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::MenosDeDezDias), nullptr);
  }
  // 7, 8
  const TnDecimal x = editando ? TnDecimal(Truncar(diasAntes)) : TnDecimal();
  bool quita = false;
  if (saldo_.Sinal() <= 0) {
    if (r.avosFerias == 12)
      quita = true;
    else if (r.avosFerias < 12 && fimAberto.Dias() - inicioPeriodo.Dias() < 360)
      quita = true;
    else if (editando)
      quita = Round2(r.diasJaPagos + r.diasAbonoJaPagos - x - abonoAntes + dias + abono) >= Round2(direitoTotal);
    else
      quita = Round2(r.diasJaPagos + r.diasAbonoJaPagos + dias + abono) >= Round2(direitoTotal);
  } else {
    quita = direitoTotal - r.diasJaPagos - r.diasAbonoJaPagos + x + abonoAntes - dias - abono <
            TnDecimal::DeTexto("0.1");
  }
  estado_.validado = true;
  if (quita) {
    estado_.sitPeriodoAquis = kSitPeriodoReciboQuitado;
    estado_.diasAfast = r.diasAfast;
    estado_.diasServMilit = r.diasServMilit;
    estado_.diasLicMatern = r.diasLicMatern;
    estado_.diasLicRem = r.diasLicRem;
    estado_.diasFaltas = r.diasFaltas;
  } else {
    estado_.sitPeriodoAquis = kSitPeriodoReciboAberto;
  }
  validacoes_.gSitPeriodoAquis = !quita;
  // 9
  if (!coletivo) {
    if (!CalculandoProgramadas()) CalcularDiasDobro(datas);
    // The days-quantity rule weighs this receipt against what the period
    // leaves for it: a receipt being changed gives its own stored days back.
    TnResumoPeriodoRecibo& resumo = validacoes_.Resumo;
    resumo.diasJaPagos = r.diasJaPagos - (editando ? diasAntes : TnDecimal());
    resumo.diasAbonoJaPagos = r.diasAbonoJaPagos - (editando ? abonoAntes : TnDecimal());
    resumo.diasSaldo = r.diasDireito - resumo.diasJaPagos - resumo.diasAbonoJaPagos;
    try {
      validacoes_.ValidarQtdeDiasFeriasRecibo();
    } catch (...) {
      SincronizarResumo();
      validacoes_.Resumo.diasSaldo = saldo_;
      throw;
    }
    SincronizarResumo();
    validacoes_.Resumo.diasSaldo = saldo_;
  }
  // 10
  estado_.diasDireito = r.diasDireito;
}

void TnValidacaoReciboFerias::CalcularDiasDobro(const std::vector<TnData>& datas) {
  payroll::TnCalculoDobroFerias dobro;
  dobro.inicioPeriodoAquisitivo = DataOuVazia(V("DATAINICIAL"));
  dobro.fimFerias = DataOuVazia(V("DATAFINALFERIAS"));
  dobro.inicioFerias = DataOuVazia(V("DATAINICIALFERIAS"));
  dobro.diasFerias = Truncar(DecimalDe(V("DIASFERIAS")));
  dobro.diasAbono = Truncar(DecimalDe(V("DIASABONO")));
  dobro.dataAbono = DataOuVazia(V("DATAABONO"));
  for (TnData d : datas) dobro.datasDesconsiderar.insert(d.Dias());
  dobro.CalcularDiasDobroFeriasAbono();
  Definir("DIASDOBROFERIAS", TnDecimal(dobro.DiasDobroFerias()));
  Definir("DIASDOBROABONO", TnDecimal(dobro.DiasDobroAbono()));
}

// G
void TnValidacaoReciboFerias::CalcularDatasAvisoESolicitacao() {
  const int empresa = InteiroOuZero(V("CODIGOEMPRESA")), contrato = InteiroOuZero(V("CODIGOFUNCCONTR"));
  Definir("DATAAVISO", CalcularDataAvisoFerias(empresa, contrato, DataOuVazia(V("DATAINICIALFERIAS")),
                                               DataOuVazia(V("DATAABONO")), DecimalDe(V("DIASABONO"))));
  if (DecimalDe(V("DIASABONO")).EhZero()) {
    Definir("DATASOLICABONO", TnValor());
    return;
  }
  const TnData fimPeriodo =
      validacoes_.CarregarFimPeriodoAquisitivo(empresa, contrato, DataOuVazia(V("DATAINICIAL"))).dataFinal;
  const TnData solicitacao = CalcularDataSolicitacaoAbono(empresa, contrato, fimPeriodo);
  Definir("DATASOLICABONO", solicitacao.EhZero() ? TnValor() : TnValor(solicitacao));
}

// 13: what the save is to do with the post-vacation stability row; the row
// itself is written by the after-save step, inside the receipt's save.
void TnValidacaoReciboFerias::DecidirEstabilidade() {
  estado_.acaoEstabilidade = TnAcaoEstabilidadeFerias::Nenhuma;
  estado_.diasEstabilidade = InteiroOuZero(V("DIASESTABILIDADE"));
  estado_.codigoEstabil = regras_.CodigoEstabil();
  estado_.codigoMotivo = regras_.CodigoMotivo();
  estado_.dataRetorno = DataOuVazia(V("DATARETORNOFERIAS"));
  estado_.dataRetornoAnterior = DataOuVazia(Antigo("DATARETORNOFERIAS"));
  if (Editando()) {
    const bool diasMudaram = InteiroOuZero(Antigo("DIASESTABILIDADE")) != estado_.diasEstabilidade;
    const bool retornoMudou = estado_.dataRetornoAnterior != estado_.dataRetorno;
    if (diasMudaram)
      estado_.acaoEstabilidade =
          estado_.diasEstabilidade > 0 ? TnAcaoEstabilidadeFerias::Atualizar : TnAcaoEstabilidadeFerias::Excluir;
    else if (retornoMudou)
      estado_.acaoEstabilidade = TnAcaoEstabilidadeFerias::ExcluirEAtualizar;
    return;
  }
  if (estado_.diasEstabilidade <= 0 || estado_.dataRetorno.EhZero()) return;
  // A row already starting on the return keeps the stability the worker has.
  if (TemLinha(kSQLEstabilidadeNaData, {{"CODIGOEMPRESA", V("CODIGOEMPRESA")},
                                        {"CODIGOFUNCCONTR", V("CODIGOFUNCCONTR")},
                                        {"DATAINICIAL", estado_.dataRetorno}})) {
    Avisar(kMsgEstabilidadeJaCadastrada);
    return;
  }
  estado_.acaoEstabilidade = TnAcaoEstabilidadeFerias::Incluir;
}

// 14
void TnValidacaoReciboFerias::AvisarDescontosSindicais() {
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS"));
  if (inicio.EhZero() || inicio.Dia() > 5 || TextoDe(V("DESCTAXASIND")) == "1") return;
  if (regras_.Modos().web || Cloud() || EhWebOrWebExe()) return;
  Avisar(kMsgDescontosSindicais);
}

// 15
void TnValidacaoReciboFerias::PerguntarDescontarVale() {
  const TnData inicio = DataOuVazia(V("DATAINICIALFERIAS"));
  if (TextoDe(V("DESCPARVALE")) == "1" || DecimalDe(V("DIASFERIAS")).Sinal() <= 0 || inicio.EhZero()) return;
  if (!ModoFormOuCloud()) return;
  if (!TemParcelaValeNaCompetencia(InteiroOuZero(V("CODIGOEMPRESA")), InteiroOuZero(V("CODIGOFUNCCONTR")), inicio)) return;
  if (Perguntar(kMsgDescontarVale)) AbortarValidacaoReciboFerias(kMsgDescontarVale, "DESCPARVALE");
}

// H
void TnValidacaoReciboFerias::AvisarCompetenciaFechada(int empresa, TnData dataPgto) {
  if (dataPgto.EhZero()) return;
  const std::vector<TnEventoFechamentoCompetencia> eventos =
      TnRuveSocialGravarEventoS1299::PegarEventoFechamentoCompetencia(
          TnContextoHost::Atual().Conexao(), empresa, dataPgto, dataPgto, 1, kColunaCodigoTransacao);
  if (eventos.empty()) return;
  std::vector<TnData> competencias;
  for (const TnEventoFechamentoCompetencia& e : eventos) competencias.push_back(e.compet);
  nMessageDlg(TextoCompetenciaFechada(competencias), TnTipoDialogo::Informacao, {"OK"});
}

std::string TextoCompetenciaFechada(const std::vector<TnData>& competencias) {
  return std::string(kMsgCompetenciaFechada1) + "\r\n" + ListaCompetenciasFechadas(competencias) + "\r\n" +
         kMsgCompetenciaFechada2;
}

}  // namespace corvane

namespace nValidacaoReciboFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLAfastamento09, corvane::kTextoAfastamentosNoPeriodo},
                                             {corvane::kSQLAfastamento23, corvane::kTextoAfastamentosNoPeriodo}}});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nValidacaoReciboFerias_U
