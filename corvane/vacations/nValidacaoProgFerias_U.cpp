#include "nValidacaoProgFerias_U.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "nRegrasReciboFerias_U.h"
#include "nValidacaoReciboFerias_U.h"
#include "nValidacoesReciboFerias_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {

using namespace fw;

namespace {

// Another schedule row of the contract whose abono span (DATAABONO to its
// end) holds the date, but this row.
constexpr const char* kSQLConflitoAbonoProg =
    "SELECT P.INICPROGFERIAS FROM PROGFERIAS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.DATAABONO IS NOT NULL AND P.DATAABONO <= :DATA "
    "AND P.FIMPROGFERIAS >= :DATA2 AND NOT (P.DATAINICIAL = :INICIOPERIODO AND P.SEQRECIBOFERIAS = :SEQ "
    "AND P.INICPROGFERIAS = :INICIOFERIAS)";

// The contract's other schedule rows in the same acquisition period.
constexpr const char* kSQLProgramacoesDoPeriodo =
    "SELECT P.INICPROGFERIAS, P.FIMPROGFERIAS, P.DATAABONO, P.DIASABONO FROM PROGFERIAS P "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND P.DATAINICIAL = :DATAINICIAL AND P.INICPROGFERIAS <> :INICIOFERIAS ORDER BY P.INICPROGFERIAS";

constexpr const char* kSQLSituacaoPeriodoProg =
    "SELECT P.SITPERIODO FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.DATAINICIAL = :DATAINICIAL";

// Abandons the save after an answer: on the field when one is named (the
// host focuses it), else the operation's cancel.
[[noreturn]] void Abortar(const std::string& texto, const char* campo) {
  if (campo != nullptr) throw EnField(campo, texto);
  CancelarOperacao(texto);
}

}  // namespace

TnValidacaoProgFerias::TnValidacaoProgFerias(TnDMClientDataSet& modulo, TnGanchosProgFerias ganchos)
    : modulo_(modulo), ganchos_(std::move(ganchos)) {}

// ---------------------------------------------------------------- access

TnField& TnValidacaoProgFerias::F(const char* nome) const { return modulo_.nClientDataSet().FieldByName(nome); }
TnData TnValidacaoProgFerias::Data(const char* nome) const { return DataOuVazia(F(nome).Valor()); }
int TnValidacaoProgFerias::Inteiro(const char* nome) const { return InteiroOuZero(F(nome).Valor()); }
int TnValidacaoProgFerias::InteiroAntigo(const char* nome) const {
  return Editando() ? InteiroOuZero(F(nome).OldValue()) : 0;
}
std::string TnValidacaoProgFerias::Texto(const char* nome) const {
  const TnValor v = F(nome).Valor();
  return v.EhNulo() ? std::string() : v.ComoString();
}
void TnValidacaoProgFerias::Definir(const char* nome, const TnValor& valor) {
  TnField& f = F(nome);
  if (f.Valor() == valor) return;
  f.DefinirValor(valor);
}
bool TnValidacaoProgFerias::Inserindo() const {
  return modulo_.nClientDataSet().State() == TnDataSetState::dsInsert;
}
bool TnValidacaoProgFerias::Editando() const {
  return modulo_.nClientDataSet().State() == TnDataSetState::dsEdit;
}

// A person at the module: its form, or the module opened by the host for
// the web client or the command line (which has no form but answers, as the
// receipt's checks count it). Without one (a module opened by code: a
// process, another module, the job service) the questions are not put and
// the save goes on.
bool TnValidacaoProgFerias::PessoaPresente() const {
  if (ganchos_.modoFormulario && ganchos_.modoFormulario()) return true;
  return !modulo_.SemForm();
}

bool TnValidacaoProgFerias::Perguntar(const char* texto) const {
  return nMessageDlg(texto, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
}

void TnValidacaoProgFerias::Questionar(int tipo) const {
  if (!PessoaPresente()) return;
  const auto questao = static_cast<payroll::TnQuestaoFerias>(tipo);
  if (payroll::QuestionarUsuarioReciboProgramacaoFerias(questao, payroll::TnOrigemQuestaoFerias::Programacao))
    CancelarOperacao(payroll::PegarMensagemReciboProgramacaoFerias(questao, payroll::TnOrigemQuestaoFerias::Programacao));
}

// ---------------------------------------------------------------- ValidarDado

void TnValidacaoProgFerias::ValidarDado() {
  // 2
  if (!modulo_.Importacao()) PerguntarConflitoAbono();
  // 3 to 5
  ValidarCompetInicial();
  if (Inteiro("CODIGOEMPRESA") < 1) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (Inteiro("CODIGOFUNCCONTR") < 1) throw EnField("CODIGOFUNCCONTR", kMsgCodigoContratoInvalido);
  // 6, 7 (an end not derived yet is not compared)
  const TnData inicio = Data("INICPROGFERIAS"), fim = Data("FIMPROGFERIAS");
  if (!inicio.EhZero() && !fim.EhZero() && inicio > fim) throw EnField("INICPROGFERIAS", kMsgInicioProgMaiorFinal);
  if (inicio.EhZero()) throw EnField("INICPROGFERIAS", kMsgInicioProgVazio);
  // 8
  if (Inteiro("DIASABONO") > 0 && Data("DATAABONO").EhZero()) throw EnField("DATAABONO", kMsgDataAbonoVazia);
  // 9, 10
  ValidarParcelas();
  PerguntarUmTercoEmSeparado();
}

// 2: the start inside another row's abono days is asked about (the overlap
// of step 15 leaves it through).
void TnValidacaoProgFerias::PerguntarConflitoAbono() {
  const TnData inicio = Data("INICPROGFERIAS");
  if (inicio.EhZero() || !PessoaPresente()) return;
  const TnValor seq = F("SEQRECIBOFERIAS").Valor();
  std::unique_ptr<TnClientDataSet> cur =
      ExecutarSQL(kSQLConflitoAbonoProg, {{"CODIGOEMPRESA", F("CODIGOEMPRESA").Valor()},
                                          {"CODIGOFUNCCONTR", F("CODIGOFUNCCONTR").Valor()},
                                          {"DATA", inicio},
                                          {"DATA2", inicio},
                                          {"INICIOPERIODO", F("DATAINICIAL").Valor()},
                                          {"SEQ", seq.EhNulo() ? TnValor(1) : seq},
                                          {"INICIOFERIAS", inicio}});
  const bool conflita = !cur->IsEmpty();
  DestruirSQL(cur);
  if (conflita && !Perguntar(kMsgConflitoAbono)) Abortar(kMsgConflitoAbono, "INICPROGFERIAS");
}

// 3
void TnValidacaoProgFerias::ValidarCompetInicial() {
  const TnData compet = Data("COMPETINICIAL"), inicio = Data("INICPROGFERIAS");
  if (compet.EhZero() || inicio.EhZero() || Texto("DESCONTPARCELA") != "1") return;
  if (compet < inicio.InicioDoMes()) throw EnField("COMPETINICIAL", kMsgCompetInicialAntesFerias);
}

// 9
void TnValidacaoProgFerias::ValidarParcelas() {
  const bool parcela = Texto("DESCONTPARCELA") == "1";
  if (parcela && Data("COMPETINICIAL").EhZero()) throw EnField("COMPETINICIAL", kMsgCompetenciaInvalida);
  if (!parcela)
    Definir("NUMEROPARCELA", 0);
  else if (Inteiro("NUMEROPARCELA") < 1)
    throw EnField("NUMEROPARCELA", kMsgNumeroParcelasZero);
}

// 10: the one list of the windows in which the one third could be paid
// apart, the receipt's as well.
void TnValidacaoProgFerias::PerguntarUmTercoEmSeparado() {
  if (modulo_.Importacao() || !PessoaPresente() || Texto("PAGAUMTERCO") != "0") return;
  if (payroll::InicioFeriasEmJanelaUmTercoEmSeparado(Data("INICPROGFERIAS"))) return;
  if (!Perguntar(kMsgUmTercoMP927)) Abortar(kMsgUmTercoMP927, "PAGAUMTERCO");
}

// ---------------------------------------------------------------- AntesGravar

void TnValidacaoProgFerias::AntesGravar() {
  if (modulo_.Importacao()) return;
  // 1, 2
  ValidarSituacaoPeriodo();
  datas_ = ConferirDatasDesconsiderar();
  // 3: the end, by the receipt's rule
  const int n = payroll::PegarDiasDesconsiderar(datas_);
  const TnData inicio = Data("INICPROGFERIAS");
  Definir("FIMPROGFERIAS",
          CalcularDataFinalFerias(inicio, TnDecimal(Inteiro("DIASFERIAS")), TnDecimal(Inteiro("DIASABONO")), n));
  // 4 to 12
  ValidarDataAbono(n);
  CalcularSaldo();
  ValidarPeriodoNaoVencido();
  ValidarSaldo();
  ValidarDataInicial();
  PerguntarInicioEDias();
  PerguntarDescontosSindicais();
  PerguntarDescontarVale();
  // 13
  if (Texto("DESCONTPARCELA") == "0") {
    Definir("NUMEROPARCELA", 0);
    Definir("COMPETINICIAL", TnValor());
  }
  // 14 to 17
  CalcularDataRetorno();
  VerificarProgramacoesSobrepostas();
  if (ganchos_.calcularDobro) ganchos_.calcularDobro();
  ValidarQtdeDias();
}

// 1
void TnValidacaoProgFerias::ValidarSituacaoPeriodo() {
  if (!Inserindo()) return;
  std::unique_ptr<TnClientDataSet> p =
      ExecutarSQL(kSQLSituacaoPeriodoProg, {{"CODIGOEMPRESA", F("CODIGOEMPRESA").Valor()},
                                            {"CODIGOFUNCCONTR", F("CODIGOFUNCCONTR").Valor()},
                                            {"DATAINICIAL", F("DATAINICIAL").Valor()}});
  const int situacao = p->IsEmpty() ? 0 : InteiroOuZero(p->FieldByName("SITPERIODO").Valor());
  DestruirSQL(p);
  if (situacao != 1) throw EnField("DATAINICIAL", kMsgSituacaoPeriodoAberto);
}

// 2: the dates typed with the row (empty rows dropped), each inside the
// days enjoyed, both ends included. A row saved without its dates (the
// command line, a process) keeps and counts its stored ones, checked the
// same way, so that its end always counts them.
std::vector<TnData> TnValidacaoProgFerias::ConferirDatasDesconsiderar() {
  const bool digitadas = ganchos_.temDatasDesconsiderar && ganchos_.temDatasDesconsiderar();
  std::vector<TnData> lidas;
  if (digitadas) {
    if (ganchos_.lerDatasDesconsiderar) lidas = ganchos_.lerDatasDesconsiderar();
  } else if (Editando()) {
    lidas = payroll::ControleDatasFeriasUtil().PegarDatasDesconsiderarProgramacao(
        InteiroOuZero(F("CODIGOEMPRESA").OldValue()), InteiroOuZero(F("CODIGOFUNCCONTR").OldValue()),
        DataOuVazia(F("DATAINICIAL").OldValue()), DataOuVazia(F("INICPROGFERIAS").OldValue()));
  }
  const TnValor concessao = F("CONCESSAOABONO").Valor();
  const payroll::TnJanelaFerias janela = payroll::CalcularDataIniFinalFerias(
      concessao.EhNulo() ? payroll::kSemAbono : concessao.ComoInteger(), Data("INICPROGFERIAS"),
      TnDecimal(Inteiro("DIASFERIAS")), TnDecimal(Inteiro("DIASABONO")));
  std::vector<TnData> datas;
  for (TnData d : lidas) {
    if (d.EhZero()) continue;
    if (d < janela.inicial || d > janela.final)
      throw std::runtime_error(std::string(kMsgDataDesconsiderarProg) + d.ParaTextoBR() + kMsgDatasDesconsiderarFora2);
    datas.push_back(d);
  }
  if (digitadas && ganchos_.guardarDatasDesconsiderar) ganchos_.guardarDatasDesconsiderar(datas);
  return datas;
}

// 4: the abono starts the vacation or follows the days enjoyed.
void TnValidacaoProgFerias::ValidarDataAbono(int diasDesconsiderar) {
  if (Inteiro("DIASABONO") <= 0) return;
  const TnData inicio = Data("INICPROGFERIAS"), dataAbono = Data("DATAABONO");
  if (dataAbono != inicio && dataAbono != inicio.SomarDias(Inteiro("DIASFERIAS") + diasDesconsiderar))
    throw EnField("DATAABONO", kMsgDataAbonoInvalida);
}

// 5: the balance after this row; a row being changed gives its stored days back.
void TnValidacaoProgFerias::CalcularSaldo() {
  TnSaldoProgFerias& s = ganchos_.saldo();
  const TnDecimal pedidos(Inteiro("DIASFERIAS") + Inteiro("DIASABONO"));
  const TnDecimal devolvidos(Editando() ? InteiroAntigo("DIASFERIAS") + InteiroAntigo("DIASABONO") : 0);
  const TnDecimal disponivel = s.diasDireitoTotal - s.diasJaPagos - s.diasAbonoJaPagos + devolvidos;
  if (disponivel < pedidos) Questionar(static_cast<int>(payroll::TnQuestaoFerias::DiasAcimaDoDireito));
  saldoAntes_ = s.diasDireito - s.diasJaPagos - s.diasAbonoJaPagos + devolvidos;
  s.diasSaldo = saldoAntes_ - pedidos;
}

// 6
void TnValidacaoProgFerias::ValidarPeriodoNaoVencido() {
  const TnSaldoProgFerias& s = ganchos_.saldo();
  TnValidacoesReciboFerias periodos(modulo_);
  payroll::TnRuvUtilFeriasPeriodoAquisitivo regra;
  regra.fimPeriodo =
      periodos.CarregarFimPeriodoAquisitivo(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Data("DATAINICIAL"))
          .dataFinal;
  regra.inicioFerias = Data("INICPROGFERIAS");
  regra.diasFerias = TnDecimal(Inteiro("DIASFERIAS") + Inteiro("DIASABONO"));
  regra.diasDireitoAvos = s.diasDireitoTotal - s.diasJaPagos - s.diasAbonoJaPagos;
  regra.ObterDireitoInserirFeriasAntesPeriodoVencido();
}

// 7: a balance below zero is asked about; up to a tenth of a day is none.
void TnValidacaoProgFerias::ValidarSaldo() {
  TnSaldoProgFerias& s = ganchos_.saldo();
  if (s.diasSaldo.Sinal() < 0)
    Questionar(static_cast<int>(payroll::TnQuestaoFerias::PeriodoNaoVencido));
  else if (s.diasSaldo <= TnDecimal::DeTexto("0.1"))
    s.diasSaldo = TnDecimal::DeUnidades(0, 2);
}

// 8: the receipt's rule, its reason shown.
void TnValidacaoProgFerias::ValidarDataInicial() {
  payroll::TnRuvUtilValidarDataInicialFerias regra;
  regra.empresa = Inteiro("CODIGOEMPRESA");
  regra.contrato = Inteiro("CODIGOFUNCCONTR");
  regra.inicioFerias = Data("INICPROGFERIAS");
  if (regra.ValidarDataInicialFerias()) return;
  CancelarOperacao(regra.Mensagem().empty()
                       ? std::string(kMsgValidacaoDataInicialFerias)
                       : std::string(kMsgValidacaoDataInicialFerias) + "\r\n" + regra.Mensagem());
}

// 9, 10
void TnValidacaoProgFerias::PerguntarInicioEDias() {
  if (Data("INICPROGFERIAS").DiaDaSemana() == 6) Questionar(static_cast<int>(payroll::TnQuestaoFerias::InicioNaSexta));
  if (Inteiro("DIASFERIAS") + Inteiro("DIASABONO") < 10)
    Questionar(static_cast<int>(payroll::TnQuestaoFerias::MenosDeDezDias));
}

// 11: a start on day 1 to 5 without the union's discounts.
void TnValidacaoProgFerias::PerguntarDescontosSindicais() {
  const TnData inicio = Data("INICPROGFERIAS");
  if (inicio.Dia() > 5 || Texto("DESCTAXASIND") == "1" || !PessoaPresente()) return;
  if (!Perguntar(kMsgDescontosSindicais)) CancelarOperacao(kMsgDescontosSindicais);
}

// 12: "Sim" goes back to change the option.
void TnValidacaoProgFerias::PerguntarDescontarVale() {
  if (Texto("DESCPARVALE") == "1" || Inteiro("DIASFERIAS") <= 0 || !PessoaPresente()) return;
  if (!TemParcelaValeNaCompetencia(Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Data("INICPROGFERIAS")))
    return;
  if (Perguntar(kMsgDescontarVale)) Abortar(kMsgDescontarVale, "DESCPARVALE");
}

// 14: the working day after the last day enjoyed (abono at the end left out).
void TnValidacaoProgFerias::CalcularDataRetorno() {
  const TnData retorno = payroll::PegarDataRetornoFerias(
      Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Data("INICPROGFERIAS"), Data("FIMPROGFERIAS"),
      Data("DATAABONO"), TnDecimal(Inteiro("DIASABONO")), false);
  Definir("DATARETORNOFERIAS", retorno.EhZero() ? TnValor() : TnValor(retorno));
}

// 15: the contract's other rows of the period, each by its days enjoyed.
void TnValidacaoProgFerias::VerificarProgramacoesSobrepostas() {
  const TnData inicio = Data("INICPROGFERIAS"), fim = Data("FIMPROGFERIAS");
  if (inicio.EhZero() || fim.EhZero()) return;
  std::unique_ptr<TnClientDataSet> cur =
      ExecutarSQL(kSQLProgramacoesDoPeriodo, {{"CODIGOEMPRESA", F("CODIGOEMPRESA").Valor()},
                                              {"CODIGOFUNCCONTR", F("CODIGOFUNCCONTR").Valor()},
                                              {"DATAINICIAL", F("DATAINICIAL").Valor()},
                                              {"INICIOFERIAS", inicio}});
  const TnGozoFerias este = GozoFerias(inicio, fim, Data("DATAABONO"), TnDecimal(Inteiro("DIASABONO")));
  bool conflita = false;
  for (cur->First(); !cur->Eof() && !conflita; cur->Next()) {
    const TnGozoFerias outro = GozoFerias(DataOuVazia(cur->FieldByName("INICPROGFERIAS").Valor()),
                                          DataOuVazia(cur->FieldByName("FIMPROGFERIAS").Valor()),
                                          DataOuVazia(cur->FieldByName("DATAABONO").Valor()),
                                          TnDecimal(InteiroOuZero(cur->FieldByName("DIASABONO").Valor())));
    conflita = GozosConflitam(inicio, este, outro);
  }
  DestruirSQL(cur);
  if (conflita) throw EnField("INICPROGFERIAS", kMsgPeriodoConflita);
}

// 17: the labour-law limits of the days against the balance before this row.
void TnValidacaoProgFerias::ValidarQtdeDias() {
  const TnSaldoProgFerias& s = ganchos_.saldo();
  payroll::TnRuvUtilValidaDiasFerias regra;
  regra.diasDireito = s.diasDireito;
  regra.diasJaPagos = s.diasJaPagos;
  regra.saldo = saldoAntes_;
  regra.abonoJaPago = s.diasAbonoJaPagos;
  regra.diasAbono = TnDecimal(Inteiro("DIASABONO"));
  regra.diasFerias = Inteiro("DIASFERIAS");
  regra.ValidarQtdeDiasFerias();
}

// ---------------------------------------------------------------- 19

bool TnValidacaoProgFerias::DeveSincronizarKiv() const {
  if (modulo_.Importacao()) return false;
  bool mudou = Inserindo();
  if (!mudou && Editando()) {
    for (const char* nome : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "INICPROGFERIAS", "DATAPGTO"}) {
      const TnField& f = F(nome);
      if (!(f.Valor() == f.OldValue())) mudou = true;
    }
  }
  return mudou && payroll::TemConfigNaoVanta();
}

}  // namespace corvane
