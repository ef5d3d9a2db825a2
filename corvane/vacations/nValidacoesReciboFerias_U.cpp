#include "nValidacoesReciboFerias_U.h"

#include <memory>
#include <stdexcept>

#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kSQLFimPeriodoAquisValidacao =
    "select DATAFINAL, DATALIMPGTO, COALESCE(DIASJAPAGOS, 0) + COALESCE(DIASABONO, 0) AS DIAS from PERIODOAQUIS "
    "where CODIGOEMPRESA = :CODIGOEMPRESA and CODIGOFUNCCONTR = :CODIGOFUNCCONTR and DATAINICIAL = :DATAINICIAL";

// A decimal as the host writes a number of no fixed scale: decimal comma, no
// thousands separator, no trailing zeros ("20,5", "20").
std::string NumeroComoTexto(const TnDecimal& valor) {
  std::string texto = valor.ParaTextoBR(-1, false);
  if (texto.find(',') == std::string::npos) return texto;
  while (!texto.empty() && texto.back() == '0') texto.pop_back();
  if (!texto.empty() && texto.back() == ',') texto.pop_back();
  return texto;
}

bool TemFracao(const TnDecimal& valor) { return valor != valor.Arredondar(0, TnArredondamento::Truncar); }

TnDecimal DecimalDeValidacoesReciboFerias(const TnField& f) { return f.EhNulo() ? TnDecimal() : f.ComoDecimal(); }

std::string Substituir(std::string texto, std::string_view marca, const std::string& valor) {
  if (auto pos = texto.find(marca); pos != std::string::npos) texto.replace(pos, marca.size(), valor);
  return texto;
}

constexpr const char* kSQLParcelaValeNaCompetencia =
    "SELECT V.CODIGOEMPRESA FROM VALEPARCELA V WHERE V.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND V.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND V.COMPET = :COMPET";

}  // namespace

std::string TextoDireitoFeriasInteiro(const TnDecimal& dias) {
  return std::string(kMsgDireitoFeriasInteiro1) + NumeroComoTexto(dias) + kMsgDireitoFeriasInteiro2 +
         kMsgDireitoFeriasInteiro3;
}

// ---------------------------------------------------------------- shared with the schedule

TnGozoFerias GozoFerias(TnData inicio, TnData fim, TnData dataAbono, TnDecimal diasAbono) {
  TnGozoFerias g{inicio, fim};
  const int abono = static_cast<int>(diasAbono.Arredondar(0, TnArredondamento::Truncar).ParaInt64());
  if (dataAbono.EhZero() || abono <= 0) return g;
  if (dataAbono == inicio)
    g.inicio = g.inicio.SomarDias(abono);
  else if (dataAbono > inicio)
    g.fim = g.fim.SomarDias(-abono);
  return g;
}

bool GozosConflitam(TnData inicio, const TnGozoFerias& este, const TnGozoFerias& outro) {
  return (outro.inicio <= inicio && inicio <= outro.fim) || (este.inicio >= outro.inicio && este.fim <= outro.fim) ||
         (este.inicio <= outro.inicio && outro.inicio <= este.fim);
}

bool TemParcelaValeNaCompetencia(int empresa, int contrato, TnData inicioFerias) {
  if (inicioFerias.EhZero()) return false;
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      kSQLParcelaValeNaCompetencia,
      TnParametros{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"COMPET", inicioFerias.InicioDoMes()}});
  const bool tem = !cur->IsEmpty();
  DestruirSQL(cur);
  return tem;
}

TnValidacoesReciboFerias::TnValidacoesReciboFerias(TnDMClientDataSet& modulo) : modulo_(modulo) {}

// The checks of the row's own values on every save: a main receipt with
// instalments is not changed, and no eSocial period it reaches is closed.
void TnValidacoesReciboFerias::ValidarDado() {
  if (modulo_.Importacao()) return;
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  if (ds.State() == TnDataSetState::dsEdit) VerificarAlteracaoParcelado();
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"));
  const TnData pgto = DataOuVazia(ds.FieldByName("DATAPGTO"));
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (empresa > 0 && !inicio.EhZero() && !pgto.EhZero()) VerificarPeriodoApuracaoeSocial(empresa, inicio, pgto);
}

// ---------------------------------------------------------------- 1, 2

bool TnValidacoesReciboFerias::InicioFeriasNoPeriodoMP1046(TnData inicioFerias) {
  return payroll::InicioFeriasEmJanelaUmTercoEmSeparado(inicioFerias);
}

bool TnValidacoesReciboFerias::InicioFeriasNoPeriodoMP1046() const {
  return InicioFeriasNoPeriodoMP1046(DataOuVazia(modulo_.nClientDataSet().FieldByName("DATAINICIALFERIAS")));
}

bool TnValidacoesReciboFerias::EhOrigemAutomatica() const {
  return InteiroOuZero(modulo_.nClientDataSet().FieldByName("ORIGEMDADO")) == 1;
}

bool TnValidacoesReciboFerias::ValidarSaldoDiasFerias() const {
  const TnDecimal saldo = Resumo.diasSaldo;
  if (saldo.Sinal() < 0) {
    nShowMessage(kMsgDiasJaGozadosMaiorDireito);
    return false;
  }
  if (TemFracao(saldo)) {
    nShowMessage(TextoDireitoFeriasInteiro(saldo));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- 3, 4

bool TnValidacoesReciboFerias::ConfirmarAvisoPrevio() {
  if (ExecutadoPeloServico) return true;
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  if (!payroll::TemAvisoPrevioFuncionarioAberto(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                              InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))))
    return true;
  return nMessageDlg(kMsgAvisoPrevioCadastrado, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

void TnValidacoesReciboFerias::ConfirmarExclusaoRecibosPosteriores() {
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  std::unique_ptr<TnClientDataSet> cur =
      ExecutarSQL(kSQLRecibosPosteriores, TnParametros{{"pCodigoEmpresa", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                                       {"pCodigoFuncContr", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                                                       {"pDataInicialFerias",
                                                        ds.FieldByName("DATAINICIALFERIAS").Valor()}});
  if (cur->IsEmpty()) {
    DestruirSQL(cur);
    return;
  }
  std::string lista;
  for (cur->First(); !cur->Eof(); cur->Next())
    lista += std::string(kMsgLinhaReciboPosterior1) + DataOuVazia(cur->Fields(0)).ParaTextoBR() +
             kMsgLinhaReciboPosterior2 + DataOuVazia(cur->Fields(1)).ParaTextoBR() + kMsgLinhaReciboPosterior3 +
             DataOuVazia(cur->Fields(2)).ParaTextoBR() + "\r\n";
  DestruirSQL(cur);
  const std::string pergunta = Substituir(kMsgRecibosPosteriores, "%0:s", lista);
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) CancelarOperacao(pergunta);
  nMessageDlg(kMsgConferirPeriodosAquis, TnTipoDialogo::Informacao, {"OK"});
}

// ---------------------------------------------------------------- 5, 6, 7

void TnValidacoesReciboFerias::VerificarAlteracaoParcelado() {
  if (modulo_.SemForm()) return;
  const TnField& seq = modulo_.nClientDataSet().FieldByName("SEQRECIBOFERIAS");
  if (!seq.EhNulo() && seq.ComoInteger() != 1) return;
  if (TemParcelas && TemParcelas()) CancelarOperacao(kMsgReciboParceladoSemAlteracao);
}

void TnValidacoesReciboFerias::VerificarDireitoDiasGozoSuperior() const {
  if (PegarDireito(kDireitoDiasGozoSuperior) != kDireitoConcedido)
    throw EnField("DIASFERIAS", kMsgSemDireitoDiasGozoSuperior);
}

void TnValidacoesReciboFerias::VerificarDiasAcimaDireito(TnDecimal disponivel, TnDecimal solicitado) {
  if (modulo_.ModoTeste() || !(disponivel < solicitado)) return;
  VerificarDireitoDiasGozoSuperior();
  if (QuestionarReciboProgramacao(static_cast<int>(payroll::TnQuestaoFerias::DiasAcimaDoDireito)))
    throw EnField("DIASPREMIO", payroll::PegarMensagemReciboProgramacaoFerias(payroll::TnQuestaoFerias::DiasAcimaDoDireito));
}

// ---------------------------------------------------------------- 8, 9

void TnValidacoesReciboFerias::ValidarFeriasAntesPeriodoVencido() const {
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  const TnFimPeriodoAquis periodo = CarregarFimPeriodoAquisitivo(
      InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")),
      DataOuVazia(ds.FieldByName("DATAINICIAL")));
  payroll::TnRuvUtilFeriasPeriodoAquisitivo regra;
  regra.fimPeriodo = FDataFimPerAquisAlterada.Dias() > 0 ? FDataFimPerAquisAlterada : periodo.dataFinal;
  regra.inicioFerias = DataOuVazia(ds.FieldByName("DATAINICIALFERIAS"));
  // Days enjoyed and sold against what the twelfths give once the days
  // already paid and sold are counted out.
  regra.diasFerias = DecimalDeValidacoesReciboFerias(ds.FieldByName("DIASFERIAS")) + DecimalDeValidacoesReciboFerias(ds.FieldByName("DIASABONO"));
  regra.diasDireitoAvos = Resumo.diasDireitoTotal - Resumo.diasJaPagos - Resumo.diasAbonoJaPagos;
  regra.ObterDireitoInserirFeriasAntesPeriodoVencido();
}

void TnValidacoesReciboFerias::ValidarQtdeDiasFeriasRecibo() const {
  const TnClientDataSet& ds = modulo_.nClientDataSet();
  payroll::TnRuvUtilValidaDiasFerias regra;
  regra.diasDireito = Resumo.diasDireito;
  regra.diasJaPagos = Resumo.diasJaPagos;
  regra.saldo = Resumo.diasSaldo;
  regra.abonoJaPago = Resumo.diasAbonoJaPagos;
  regra.diasAbono = DecimalDeValidacoesReciboFerias(ds.FieldByName("DIASABONO"));
  regra.diasFerias = static_cast<int>(
      DecimalDeValidacoesReciboFerias(ds.FieldByName("DIASFERIAS")).Arredondar(0, TnArredondamento::Truncar).ParaInt64());
  regra.ValidarQtdeDiasFerias();
}

// ---------------------------------------------------------------- 10

// The payment's month first, then the start's.
void TnValidacoesReciboFerias::VerificarPeriodoApuracaoeSocial(int empresa, TnData inicioFerias, TnData dataPgto) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  for (TnData data : {dataPgto, inicioFerias}) {
    if (data.EhZero()) continue;
    if (!TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(conexao, empresa, data.InicioDoMes(), kIndApuracaoMensal,
                                                         false))
      CancelarOperacao(Substituir(kMsgPeriodosApuracaoFechados, "%s", data.ParaTextoMesAno()));
  }
}

// ---------------------------------------------------------------- 11 to 13

bool TnValidacoesReciboFerias::QuestionarReciboProgramacao(int tipo) {
  if (modulo_.Importacao() || ExecutadoPeloServico || EhSimulacaoKiv() || CalculandoProgramadas) return false;
  return payroll::QuestionarUsuarioReciboProgramacaoFerias(static_cast<payroll::TnQuestaoFerias>(tipo));
}

bool TnValidacoesReciboFerias::EhSimulacaoKiv() const { return modulo_.Nome() == kNomeReciboFeriasSimulKiv; }

TnTipoReciboFerias TnValidacoesReciboFerias::PegarTipoRecibo() const {
  return static_cast<TnTipoReciboFerias>(InteiroOuZero(modulo_.nClientDataSet().FieldByName("TIPORECIBO")));
}

// ---------------------------------------------------------------- 14

TnValidacoesReciboFerias::TnFimPeriodoAquis TnValidacoesReciboFerias::CarregarFimPeriodoAquisitivo(
    int empresa, int contrato, TnData inicioPeriodoAquis) const {
  TnFimPeriodoAquis r;
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      kSQLFimPeriodoAquisValidacao,
      TnParametros{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", inicioPeriodoAquis}});
  if (!cur->IsEmpty()) {
    r.achou = true;
    r.dataFinal = DataOuVazia(cur->FieldByName("DATAFINAL"));
    r.dataLimPgto = DataOuVazia(cur->FieldByName("DATALIMPGTO"));
    r.dias = DecimalDeValidacoesReciboFerias(cur->FieldByName("DIAS"));
  }
  DestruirSQL(cur);
  return r;
}

bool TnValidacoesReciboFerias::PeriodoAquisQuitadoOuExclusao(int tipoAtualizacao) const {
  return tipoAtualizacao == kAtualizacaoExclusao || gSitPeriodoAquis.value_or(false);
}

void TnValidacoesReciboFerias::CalcularDataLimitePagamento(int tipoAtualizacao, int empresa, int contrato,
                                                           TnDecimal dias, int primeiraContagem,
                                                           int segundaContagem, TnData inicioPeriodoAquis) {
  TnRuvUtilFeriasDataLimite limite;
  if ((modulo_.Cloud() || modulo_.Importacao()) && FDataLimiteDadosCloud.is_object() &&
      !FDataLimiteDadosCloud.empty()) {
    const nlohmann::json& d = FDataLimiteDadosCloud;
    if (d.contains("CodigoEmpresa")) empresa = d["CodigoEmpresa"].get<int>();
    if (d.contains("CodigoFuncContr")) contrato = d["CodigoFuncContr"].get<int>();
    if (d.contains("DataInicial") && d["DataInicial"].is_string())
      if (auto lida = TnData::Ler(d["DataInicial"].get<std::string>())) inicioPeriodoAquis = *lida;
  }
  const TnFimPeriodoAquis periodo = CarregarFimPeriodoAquisitivo(empresa, contrato, inicioPeriodoAquis);
  limite.CodigoEmpresa = empresa;
  limite.CodigoFuncContr = contrato;
  limite.PeriodoAberto = PeriodoAquisQuitadoOuExclusao(tipoAtualizacao);
  limite.DiasFerias = dias;
  limite.DataFinal = FDataFimPerAquisAlterada.Dias() > 0 ? FDataFimPerAquisAlterada : periodo.dataFinal;
  limite.DiasAbono = primeiraContagem;
  limite.DiasFaltas = segundaContagem;
  limite.DataInicio = inicioPeriodoAquis;
  limite.CalcularDatasPeriodoAquisitivo();
  _FDataLimPgto = limite.DataLimite();
  gDataLimPgto = _FDataLimPgto;
}

}  // namespace corvane
