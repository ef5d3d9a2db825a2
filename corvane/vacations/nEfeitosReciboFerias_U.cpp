#include "nEfeitosReciboFerias_U.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "nRegrasReciboFerias_U.h"
#include "nRuvDMReciboFeriasBase_U.h"
#include "nSQLFeriasMultiplosPagamentos_U.h"
#include "nValidacaoReciboFerias_U.h"
#include "nValidacoesReciboFerias_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nEstabilidadeFuncionario_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncEstabil_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

// ---------------------------------------------------------------- statements

constexpr const char* kTextoPeriodoAquisUpd =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, DIASAFAST = :DIASAFAST, DIASSERVMILIT = :DIASSERVMILIT, "
    "DIASLICMATERN = :DIASLICMATERN, DIASLICREM = :DIASLICREM, DIASFALTAS = :DIASFALTAS, DIASJAPAGOS = "
    ":DIASJAPAGOS, DIASABONO = :DIASABONO, CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, "
    "ORIGEMDADO = :ORIGEMDADO, DATALIMPGTO = :DATALIMPGTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL";
constexpr const char* kTextoPeriodoAquisUpdSomas =
    "UPDATE PERIODOAQUIS SET DIASJAPAGOS = :DIASJAPAGOS, DIASABONO = :DIASABONO, CODIGOUSUARIO = :CODIGOUSUARIO, "
    "DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO, DATALIMPGTO = :DATALIMPGTO WHERE CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL";
constexpr const char* kTextoPeriodoAquisUpd4 =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, DATAFINAL = :DATAFINAL, DATALIMPGTO = :DATALIMPGTO, "
    "CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO WHERE CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL";
constexpr const char* kTextoPeriodoAquis04 =
    "SELECT P.DATAINICIAL, P.DATAFINAL, P.SITPERIODO, P.DIASFALTAS, P.DIASAFAST, P.DIASLICREM, P.DIASSERVMILIT, "
    "P.DATALIMPGTO FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND P.DATAFINAL >= CAST(:DATAAFAST AS DATE) ORDER BY P.DATAINICIAL";
constexpr const char* kTextoPeriodoAquis10 =
    "SELECT P.DATAINICIAL, P.DATAFINAL, P.SITPERIODO, P.DIASFALTAS, P.DIASAFAST, P.DIASLICREM, P.DIASSERVMILIT, "
    "P.DATALIMPGTO FROM PERIODOAQUIS P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND (P.DATAFINAL >= CAST(:DATAAFAST AS DATE) OR P.DATAFINAL = CAST(:DATATERMINO AS DATE)) "
    "ORDER BY P.DATAINICIAL";
constexpr const char* kTextoPeriodoAquisUpd1 =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, DIASFALTAS = :DIASFALTAS, DIASAFAST = :DIASAFAST, "
    "DIASLICREM = :DIASLICREM, DIASSERVMILIT = :DIASSERVMILIT, DATAFINAL = :DATAFINAL, DATALIMPGTO = :DATALIMPGTO, "
    "CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = :ORIGEMDADO WHERE CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL";
constexpr const char* kTextoPeriodoAquisUpd5 =
    "UPDATE PERIODOAQUIS SET SITPERIODO = :SITPERIODO, DATAFINAL = :DATAFINAL, DATALIMPGTO = :DATALIMPGTO, "
    "DIASSERVMILIT = :DIASSERVMILIT, CODIGOUSUARIO = :CODIGOUSUARIO, DATAHORALCTO = :DATAHORALCTO, ORIGEMDADO = "
    ":ORIGEMDADO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND DATAINICIAL = "
    ":DATAINICIAL";
constexpr const char* kTextoPeriodoAquisDel1 =
    "DELETE FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAINICIAL > :DATAINICIAL AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = "
    "PERIODOAQUIS.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = PERIODOAQUIS.CODIGOFUNCCONTR AND R.DATAINICIAL = "
    "PERIODOAQUIS.DATAINICIAL)";
constexpr const char* kTextoPeriodosAquisPosteriores =
    "select P.DataInicial, P.DataFinal, (select count(*) from ReciboFerias R where R.CodigoEmpresa = "
    "P.CodigoEmpresa and R.CodigoFuncContr = P.CodigoFuncContr and R.DataInicial = P.DataInicial) as Recibos "
    "from PeriodoAquis P where P.CodigoEmpresa = :CodigoEmpresa and P.CodigoFuncContr = :CodigoFuncContr and "
    "P.DataInicial > :DataInicial order by P.DataInicial";
constexpr const char* kTextoSomasPrimeirasParcelas =
    "select CAST(sum(DiasFerias) AS NUMERIC(4, 2)) as DiasFerias, CAST(sum(DiasAbono) AS NUMERIC(4, 2)) as "
    "DiasAbono from ReciboFerias where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and "
    "DataInicial = :DataInicial and ReciboFerias.SEQRECIBOFERIAS = 1 order by 1";
constexpr const char* kTextoAfastamentoExiste =
    "SELECT CODIGOSIT FROM AFASTAMENTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND DATAAFAST = :DATAAFAST AND SEQ = :SEQ";
constexpr const char* kTextoAfastamentoDelSeq =
    "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAAFAST = :DATAAFAST AND SEQ = :SEQ AND CODIGOSIT = :CODIGOSIT";
constexpr const char* kTextoAfastamentoFeriasUpd =
    "UPDATE AFASTAMENTO SET DATATERMINO = :DATATERMINO, ENVIOUAFASTAMENTOESOCIAL = :ENVIOUAFASTAMENTOESOCIAL, "
    "STATUSENVIOESOCIAL = :STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL = :ENVIARDATATERMINOESOCIAL, "
    "DATAHORALCTO = CURRENT_TIMESTAMP WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND DATAAFAST = :DATAAFAST AND SEQ = :SEQ AND CODIGOSIT = :CODIGOSIT";
constexpr const char* kTextoValeDel1 =
    "DELETE FROM VALE WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND "
    "DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND SEQRECIBOFERIAS = "
    ":SEQRECIBOFERIAS";
constexpr const char* kTextoCalculoPensaoFeriasUpd =
    "UPDATE CALCULOPENSAO SET DATAPGTO = :DATAPGTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = "
    ":CODIGOFUNCCONTR AND DATAINICIAL = :DATAINICIAL AND DATAINICIALFERIAS = :DATAINICIALFERIAS AND "
    "SEQRECIBOFERIAS = :SEQRECIBOFERIAS";
constexpr const char* kTextoParcelasDasFerias =
    "select RF.CodigoEmpresa, RF.CodigoFuncContr, RF.DataInicial, RF.DataInicialFerias, RF.DataPgto, "
    "RF.SeqReciboFerias from ReciboFerias RF where RF.CodigoEmpresa = :pCodigoEmpresa and RF.CodigoFuncContr = "
    ":pCodigoFuncContr and RF.DataInicial = :pDataInicial and RF.DataInicialFerias = :DataInicialFerias";
// The deletions of one instalment are the instalment statements' own.
const std::string kTextoDeleteReciboValeComSeq = TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboValeComSeq();
const std::string kTextoDeleteIRRFFolhaSeq = TnSQLFeriasMultiplosPagamentos::SQLDeleteIRRFFolhaSeq();
// Only the debts still open (neither settled nor in a protocol) go.
const std::string kTextoDeleteDebitoFolha = TnSQLFeriasMultiplosPagamentos::SQLDeleteDebitoFolhaSeq();
const std::string kTextoDeleteReciboFeriasParcelado =
    TnSQLFeriasMultiplosPagamentos::SQLDeleteReciboFeriasPagamentosParceladosComSequencia();
constexpr const char* kChaveEstabilidade =
    " WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND CODIGOESTABIL = "
    ":CODIGOESTABIL AND CODIGOMOTIVO = :CODIGOMOTIVO AND DATAINICIAL = :DATAINICIAL";
const std::string kTextoEstabilidadeFeriasDel = std::string("DELETE FROM FUNCESTABIL") + kChaveEstabilidade;
const std::string kTextoEstabilidadeFeriasUpd =
    std::string("UPDATE FUNCESTABIL SET DATAFINAL = :DATAFINAL") + kChaveEstabilidade;
// The statement the eSocial record of a receipt reads.
constexpr const char* kTextoAfastamentoeSocial =
    "select *  from Afastamento A  where A.CodigoEmpresa = :pCodigoEmpresa    and A.CodigoFuncContr = "
    ":pCodigoFuncContr    and A.DataAfast = :pDataAfast    and A.CodigoSit = :pCodigoSit";

// The leave insert of the leave statements, which the leaves unit keeps by
// this name (the advances write their leaves with it too).
constexpr const char* kSQLAfastamentoInsLeaves = "AfastamentoIns";

// ---------------------------------------------------------------- values

constexpr int kOrigemAfastamentoAutomatico = 1;
constexpr int kSitPeriodoAberto = 1;
constexpr int kSitPeriodoQuitadoNormal = 2;

TnDecimal DecimalDe(const TnValor& v) { return v.EhNulo() ? TnDecimal::DeUnidades(0, 2) : v.ComoDecimal(2); }
int DiasInteiros(TnDecimal d) { return static_cast<int>(d.Arredondar(0, TnArredondamento::Truncar).ParaInt64()); }

TnValor Aplicado(const TnDelta& delta, const char* campo) { return PegarValorDelta(delta, campo); }
// The stored value before the change (a deletion's values).
TnValor Antigo(const TnDelta& delta, const char* campo) {
  const int i = delta.IndiceCampo(campo);
  return i < 0 ? TnValor() : delta.OldValue(i);
}
// A missing sequence counts as the first parcel.
int SequenciaDe(const TnValor& v) { return v.EhNulo() ? 1 : InteiroOuZero(v); }

struct TnChaveRecibo {
  int empresa = 0, contrato = 0, seq = 1;
  TnData inicioPeriodo, inicioFerias;
};

TnChaveRecibo ChaveAplicada(const TnDelta& delta) {
  return {.empresa = InteiroOuZero(Aplicado(delta, "CODIGOEMPRESA")),
          .contrato = InteiroOuZero(Aplicado(delta, "CODIGOFUNCCONTR")),
          .seq = SequenciaDe(Aplicado(delta, "SEQRECIBOFERIAS")),
          .inicioPeriodo = DataOuVazia(Aplicado(delta, "DATAINICIAL")),
          .inicioFerias = DataOuVazia(Aplicado(delta, "DATAINICIALFERIAS"))};
}

TnValores ValoresChave(const TnChaveRecibo& c) {
  return {TnValor(c.empresa), TnValor(c.contrato), TnValor(c.inicioPeriodo)};
}

TnValores ValoresParcela(const TnChaveRecibo& c) {
  return {TnValor(c.empresa), TnValor(c.contrato), TnValor(c.inicioPeriodo), TnValor(c.inicioFerias), TnValor(c.seq)};
}

TnDMConexao& Conexao(TnDMClientDataSet& modulo) { return modulo.Contexto().Conexao(); }

std::int16_t UsuarioConexao(TnDMClientDataSet& modulo) {
  return static_cast<std::int16_t>(std::max(modulo.Contexto().CodigoUsuario(), 0));
}

// The sums of the period's first parcels, as applied (a deleted receipt no
// longer counts).
struct TnSomasPeriodo {
  TnDecimal diasFerias = TnDecimal::DeUnidades(0, 2), diasAbono = TnDecimal::DeUnidades(0, 2);
};

TnSomasPeriodo SomarPrimeirasParcelas(TnDMConexao& con, const TnChaveRecibo& c) {
  TnSomasPeriodo s;
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(con, kSQLSomasPrimeirasParcelas, TnParametros(ValoresChave(c)));
  if (!cur->IsEmpty()) {
    s.diasFerias = DecimalDe(cur->FieldByName("DIASFERIAS").Valor());
    s.diasAbono = DecimalDe(cur->FieldByName("DIASABONO").Valor());
  }
  DestruirSQL(cur);
  return s;
}

// The eSocial leave motive of the receipt's leaves: the situation's own, or
// the motive eSocial table 18 gives that kind of leave ("15 - Gozo de férias
// ou recesso" for the vacation, "16 - Licença remunerada" for the prize days
// the union's agreement grants) when the situation names none.
int MotivoeSocialDaSituacao(int situacao) {
  const int proprio = TneSocialUtil::PegarAfastamentoeSocial(situacao);
  if (proprio != 0) return proprio;
  if (situacao == kSitAfastamentoFerias) return kMotivoAfastamentoFerias;
  if (situacao == kSitAfastamentoPremioFerias) return kMotivoAfastamentoLicencaRemunerada;
  return 0;
}

// The situation of the leave of sequence 1 starting on the date (0: none).
int SituacaoAfastamentoExistente(TnDMConexao& con, int empresa, int contrato, TnData inicio) {
  std::unique_ptr<TnClientDataSet> cur = ExecutarSQL(
      con, kSQLAfastamentoExiste, TnParametros{TnValor(empresa), TnValor(contrato), TnValor(inicio), TnValor(1)});
  const int sit = cur->IsEmpty() ? 0 : InteiroOuZero(cur->FieldByName("CODIGOSIT").Valor());
  DestruirSQL(cur);
  return sit;
}

void ExcluirAfastamento(TnDMConexao& con, int empresa, int contrato, TnData inicio, int situacao) {
  ExecutarSQLDireto(con, kSQLAfastamentoDelSeq,
                    TnParametros{TnValor(empresa), TnValor(contrato), TnValor(inicio), TnValor(1), TnValor(situacao)});
}

}  // namespace

// ---------------------------------------------------------------- spans

TnPeriodoAfastamento PeriodoGozoRecibo(TnData inicioFerias, TnData fimFerias, TnDecimal diasFerias, TnDecimal diasAbono,
                                       TnData dataAbono) {
  if (diasFerias <= TnDecimal::DeUnidades(0, 0) || inicioFerias.EhZero()) return {};
  TnPeriodoAfastamento p{.inicio = inicioFerias, .termino = fimFerias};
  const int abono = DiasInteiros(diasAbono);
  if (diasAbono > TnDecimal::DeUnidades(0, 0)) {
    if (inicioFerias == dataAbono)
      p.inicio = p.inicio.SomarDias(abono);  // sold days first
    else
      p.termino = p.termino.SomarDias(-abono);  // sold days last
  }
  return p;
}

TnPeriodoAfastamento PeriodoPremioRecibo(const TnPeriodoAfastamento& gozo, TnData inicioFerias, int diasPremio) {
  if (diasPremio <= 0) return {};
  const TnData inicio = gozo.Vazio() ? inicioFerias : gozo.termino.SomarDias(1);
  if (inicio.EhZero()) return {};
  return {.inicio = inicio, .termino = inicio.SomarDias(diasPremio - 1)};
}

TnPeriodoAfastamento PeriodoLicRemColetivas(TnData inicioFerias, TnData fimFerias, TnDecimal diasFerias,
                                            TnDecimal diasRemun) {
  if (diasRemun <= TnDecimal::DeUnidades(0, 0) || inicioFerias.EhZero() || fimFerias.EhZero()) return {};
  const TnPeriodoAfastamento p{.inicio = fimFerias.SomarDias(1),
                               .termino = inicioFerias.SomarDias(DiasInteiros(diasFerias + diasRemun) - 1)};
  if (p.termino < p.inicio) return {};
  return p;
}

int SituacaoLicRemColetivas() {
  std::unique_ptr<TnClientDataSet> cur =
      ExecutarSQL("SELECT MIN(CODIGOSIT) AS CODIGOSIT FROM SITUACAO WHERE TIPOSIT = :T",
                  TnParametros{{"T", kTipoSitLicRemunerada}});
  const int sit = cur->IsEmpty() ? 0 : InteiroOuZero(cur->FieldByName("CODIGOSIT").Valor());
  DestruirSQL(cur);
  return sit;
}

TnData InicioAfastamentoeSocialRecibo(TnData inicioFerias, int concessaoAbono, TnDecimal diasAbono) {
  if (concessaoAbono == 0) return inicioFerias.SomarDias(DiasInteiros(diasAbono));
  return inicioFerias;
}

std::unique_ptr<TnClientDataSet> AfastamentoeSocialDoRecibo(int empresa, int contrato, TnData inicioAfastamento) {
  return ExecutarSQL(kTextoAfastamentoeSocial, TnParametros{{"pCodigoEmpresa", empresa},
                                                            {"pCodigoFuncContr", contrato},
                                                            {"pDataAfast", TnDataHora(inicioAfastamento)},
                                                            {"pCodigoSit", kSitAfastamentoFerias}});
}

// ---------------------------------------------------------------- the steps

TnEfeitosReciboFerias::TnEfeitosReciboFerias(TnDMClientDataSet& modulo)
    : modulo_(modulo), limite_(std::make_unique<TnValidacoesReciboFerias>(modulo)) {}

TnEfeitosReciboFerias::~TnEfeitosReciboFerias() = default;

std::optional<TnData> TnEfeitosReciboFerias::DataLimitePagamento() const { return limite_->gDataLimPgto; }

void TnEfeitosReciboFerias::AntesAtualizar(TnDelta& delta, TnUpdateKind kind) {
  dataFimPerAquisAlterada_ = TnData();
  limite_->FDataFimPerAquisAlterada = TnData();
  TnDMConexao& con = Conexao(modulo_);
  if (kind == TnUpdateKind::ukDelete) {
    const TnChaveRecibo c = ChaveAplicada(delta);
    if (SequenciaDe(Antigo(delta, "SEQRECIBOFERIAS")) == 1) {
      ExcluirAfastamentosAnteriores(delta);
      DevolverFimPeriodo(delta);
      ExcluirEstabilidadeDoRecibo(delta);
    }
    ExecutarSQLDireto(con, kSQLValeDel1, TnParametros(ValoresParcela(c)));
    return;
  }
  if (kind == TnUpdateKind::ukModify) {
    const TnChaveRecibo c = ChaveAplicada(delta);
    TnValores v{Aplicado(delta, "DATAPGTO")};
    for (const TnValor& x : ValoresParcela(c)) v.push_back(x);
    ExecutarSQLDireto(con, kSQLCalculoPensaoFeriasUpd, TnParametros(v));
    if (c.seq == 1) ExcluirAfastamentosAnteriores(delta);
  }
}

// The old vacation and prize leaves, from the old values (a change writes
// them again afterwards).
void TnEfeitosReciboFerias::ExcluirAfastamentosAnteriores(const TnDelta& delta) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  TnDMConexao& con = Conexao(modulo_);
  const TnData inicioFerias = DataOuVazia(Antigo(delta, "DATAINICIALFERIAS"));
  const TnDecimal diasAbono = DecimalDe(Antigo(delta, "DIASABONO"));
  const TnDecimal diasFerias = DecimalDe(Antigo(delta, "DIASFERIAS"));
  TnData inicio = inicioFerias;
  if (!diasAbono.EhZero() && inicioFerias == DataOuVazia(Antigo(delta, "DATAABONO")))
    inicio = inicioFerias.SomarDias(DiasInteiros(diasAbono));
  ExcluirAfastamento(con, c.empresa, c.contrato, inicio, kSitAfastamentoFerias);
  // A collective vacation's paid leave, where it was written (the day after
  // the end) or where earlier saves left it (the end itself); only a leave
  // of the paid-leave situation goes, never another leave of those days.
  if (DecimalDe(Antigo(delta, "DIASREMUN")) > TnDecimal::DeUnidades(0, 0))
    if (const int sit = SituacaoLicRemColetivas(); sit != 0) {
      const TnData fim = DataOuVazia(Antigo(delta, "DATAFINALFERIAS"));
      ExcluirAfastamento(con, c.empresa, c.contrato, fim, sit);
      ExcluirAfastamento(con, c.empresa, c.contrato, fim.SomarDias(1), sit);
    }
  if (InteiroOuZero(Antigo(delta, "DIASPREMIO")) > 0) {
    // Where the prize leave was written: after the enjoyment, or on the
    // vacation start without vacation days.
    const TnPeriodoAfastamento gozo = PeriodoGozoRecibo(inicioFerias, DataOuVazia(Antigo(delta, "DATAFINALFERIAS")),
                                                        diasFerias, diasAbono, DataOuVazia(Antigo(delta, "DATAABONO")));
    const TnPeriodoAfastamento premio = PeriodoPremioRecibo(gozo, inicioFerias, InteiroOuZero(Antigo(delta, "DIASPREMIO")));
    if (!premio.Vazio()) ExcluirAfastamento(con, c.empresa, c.contrato, premio.inicio, kSitAfastamentoPremioFerias);
  }
}

// The period of a deleted first parcel gets its end back: the standard end,
// or its shorter end while other receipts still count days in it.
void TnEfeitosReciboFerias::DevolverFimPeriodo(const TnDelta& delta) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  TnDMConexao& con = Conexao(modulo_);
  TnData fim = c.inicioPeriodo.SomarAnos(1).SomarDias(-1);
  const TnValidacoesReciboFerias::TnFimPeriodoAquis m =
      limite_->CarregarFimPeriodoAquisitivo(c.empresa, c.contrato, c.inicioPeriodo);
  if (!m.achou) return;
  const TnDecimal diasRecibo = DecimalDe(Antigo(delta, "DIASFERIAS")) + DecimalDe(Antigo(delta, "DIASABONO"));
  if (m.dataFinal < fim && m.dataFinal.Dias() - c.inicioPeriodo.Dias() < 365 &&
      m.dias.Arredondar(2) > diasRecibo.Arredondar(2)) {
    fim = m.dataFinal;
  } else {
    std::unique_ptr<TnClientDataSet> posteriores =
        ExecutarSQL(con, kSQLPeriodosAquisPosteriores, TnParametros(ValoresChave(c)));
    const bool cortado = !posteriores->IsEmpty() && DataOuVazia(posteriores->FieldByName("DATAINICIAL").Valor()) < fim;
    DestruirSQL(posteriores);
    if (cortado) ExcluirPeriodosPosteriores(c.empresa, c.contrato, c.inicioPeriodo);
  }
  dataFimPerAquisAlterada_ = fim;
  limite_->FDataFimPerAquisAlterada = fim;
  // The limit stays as stored here: the after-update step computes it
  // again for the end given back.
  ExecutarSQLDireto(
      con, kSQLPeriodoAquisUpd4,
      TnParametros{TnValor(kSitPeriodoAberto), TnValor(fim),
                   m.dataLimPgto.EhZero() ? TnValor() : TnValor(m.dataLimPgto), TnValor(UsuarioConexao(modulo_)),
                   TnValor(TnDataHora::Agora()), TnValor(kOrigemAfastamentoAutomatico), TnValor(c.empresa),
                   TnValor(c.contrato), TnValor(c.inicioPeriodo)});
}

// The periods after the receipt's go, unless one of them holds receipts:
// then the deletion is refused, naming the first such period.
void TnEfeitosReciboFerias::ExcluirPeriodosPosteriores(int empresa, int contrato, TnData inicioPeriodo) {
  TnDMConexao& con = Conexao(modulo_);
  const TnParametros chave{TnValor(empresa), TnValor(contrato), TnValor(inicioPeriodo)};
  std::unique_ptr<TnClientDataSet> posteriores = ExecutarSQL(con, kSQLPeriodosAquisPosteriores, chave);
  std::string comRecibos;
  for (posteriores->First(); !posteriores->Eof() && comRecibos.empty(); posteriores->Next())
    if (InteiroOuZero(posteriores->FieldByName("RECIBOS").Valor()) > 0)
      comRecibos = DataOuVazia(posteriores->FieldByName("DATAINICIAL").Valor()).ParaTextoBR() + " a " +
                   DataOuVazia(posteriores->FieldByName("DATAFINAL").Valor()).ParaTextoBR();
  DestruirSQL(posteriores);
  if (!comRecibos.empty())
    throw std::runtime_error(std::string(kMsgPeriodoPosteriorComRecibos1) + comRecibos +
                             kMsgPeriodoPosteriorComRecibos2);
  ExecutarSQLDireto(con, kSQLPeriodoAquisDel1, chave);
}

void TnEfeitosReciboFerias::ExcluirEstabilidadeDoRecibo(const TnDelta& delta) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  const TnData retorno = DataOuVazia(Antigo(delta, "DATARETORNOFERIAS"));
  if (retorno.EhZero()) return;
  const int sind = PegarSindicatoFuncionario(c.empresa, c.contrato, DataOuVazia(Antigo(delta, "DATAINICIALFERIAS")));
  if (sind <= 0) return;
  const std::optional<TnEstabilidadeSindicato> e =
      PegarEstabilidadeSindicato(sind, DataOuVazia(Antigo(delta, "DATAINICIALFERIAS")));
  if (!e) return;
  ExecutarSQLDireto(Conexao(modulo_), kSQLEstabilidadeFeriasDel,
                    TnParametros{TnValor(c.empresa), TnValor(c.contrato), TnValor(e->codigoEstabil),
                                 TnValor(e->codigoMotivo), TnValor(retorno)});
}

void TnEfeitosReciboFerias::DepoisAtualizar(TnDelta& delta, TnUpdateKind kind, const TnEstadoPeriodoRecibo& estado) {
  if (kind == TnUpdateKind::ukDelete) {
    if (SequenciaDe(Antigo(delta, "SEQRECIBOFERIAS")) == 1) AtualizarPeriodoAposExclusao(delta);
    CorrigirPeriodosSuspensao(delta);
    return;
  }
  if (ChaveAplicada(delta).seq != 1) return;
  AtualizarPeriodoAposGravacao(delta, kind, estado);
  GravarAfastamentos(delta, kind);
  AplicarEstabilidade(delta, estado);
}

// A deleted first parcel reopens its period, with the sums of what is left.
void TnEfeitosReciboFerias::AtualizarPeriodoAposExclusao(const TnDelta& delta) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  TnDMConexao& con = Conexao(modulo_);
  const TnSomasPeriodo s = SomarPrimeirasParcelas(con, c);
  limite_->gSitPeriodoAquis = true;
  limite_->CalcularDataLimitePagamento(kAtualizacaoExclusao, c.empresa, c.contrato,
                                       TnDecimal::DeUnidades(DiasInteiros(s.diasFerias), 0), DiasInteiros(s.diasAbono),
                                       0, c.inicioPeriodo);
  ExecutarSQLDireto(
      con, kSQLPeriodoAquisUpd,
      TnParametros{TnValor(kSitPeriodoAberto), TnValor(0), TnValor(0), TnValor(0), TnValor(0), TnValor(0),
                   TnValor(s.diasFerias), TnValor(s.diasAbono), TnValor(UsuarioConexao(modulo_)),
                   TnValor(TnDataHora::Agora()), TnValor(kOrigemAfastamentoAutomatico), TnValor(*limite_->gDataLimPgto),
                   TnValor(c.empresa), TnValor(c.contrato), TnValor(c.inicioPeriodo)});
}

// The period after a saved first parcel: its sums and limit always; its
// situation and counters as the check of this save left them, and left as
// they are when the check did not run (a save in import mode).
void TnEfeitosReciboFerias::AtualizarPeriodoAposGravacao(const TnDelta& delta, TnUpdateKind kind,
                                                         const TnEstadoPeriodoRecibo& estado) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  TnDMConexao& con = Conexao(modulo_);
  const TnSomasPeriodo s = SomarPrimeirasParcelas(con, c);
  const bool comSituacao = estado.validado && (estado.sitPeriodoAquis == kSitPeriodoAberto ||
                                               estado.sitPeriodoAquis == kSitPeriodoQuitadoNormal);
  if (comSituacao) {
    limite_->gSitPeriodoAquis = estado.sitPeriodoAquis == kSitPeriodoAberto;
  } else {
    // The limit follows the period's situation as it is stored.
    const TnValor sit = PegarValorCampo(con, "PERIODOAQUIS", "SITPERIODO",
                                        "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
                                        TnParametros(ValoresChave(c)));
    limite_->gSitPeriodoAquis = InteiroOuZero(sit) == kSitPeriodoAberto;
  }
  limite_->CalcularDataLimitePagamento(static_cast<int>(kind), c.empresa, c.contrato,
                                       TnDecimal::DeUnidades(DiasInteiros(s.diasFerias), 0), DiasInteiros(s.diasAbono),
                                       comSituacao ? estado.diasFaltas : 0, c.inicioPeriodo);
  const TnValor limite = TnValor(*limite_->gDataLimPgto);
  const TnValor usuario(UsuarioConexao(modulo_));
  const TnValor agora(TnDataHora::Agora());
  if (!comSituacao) {
    ExecutarSQLDireto(
        con, kSQLPeriodoAquisUpdSomas,
        TnParametros{TnValor(s.diasFerias), TnValor(s.diasAbono), usuario, agora, TnValor(kOrigemAfastamentoAutomatico),
                     limite, TnValor(c.empresa), TnValor(c.contrato), TnValor(c.inicioPeriodo)});
    return;
  }
  const bool quita = estado.sitPeriodoAquis == kSitPeriodoQuitadoNormal;
  auto contador = [quita](int v) { return TnValor(quita ? v : 0); };
  ExecutarSQLDireto(
      con, kSQLPeriodoAquisUpd,
      TnParametros{TnValor(estado.sitPeriodoAquis), contador(estado.diasAfast), contador(estado.diasServMilit),
                   contador(estado.diasLicMatern), contador(estado.diasLicRem), contador(estado.diasFaltas),
                   TnValor(s.diasFerias), TnValor(s.diasAbono), usuario, agora, TnValor(kOrigemAfastamentoAutomatico),
                   limite, TnValor(c.empresa), TnValor(c.contrato), TnValor(c.inicioPeriodo)});
}

// The vacation leave (situation 2) of the enjoyment days and the prize leave
// (situation 16) of the prize days, as applied.
void TnEfeitosReciboFerias::GravarAfastamentos(const TnDelta& delta, TnUpdateKind kind) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  const TnData inicioFerias = DataOuVazia(Aplicado(delta, "DATAINICIALFERIAS"));
  const TnPeriodoAfastamento gozo = PeriodoGozoRecibo(
      inicioFerias, DataOuVazia(Aplicado(delta, "DATAFINALFERIAS")), DecimalDe(Aplicado(delta, "DIASFERIAS")),
      DecimalDe(Aplicado(delta, "DIASABONO")), DataOuVazia(Aplicado(delta, "DATAABONO")));
  // A vacation paid inside a termination has its leave written by the termination.
  const bool rescisao = kind == TnUpdateKind::ukInsert &&
                        InteiroOuZero(Aplicado(delta, "TIPORECIBO")) == static_cast<int>(TnTipoReciboFerias::Rescisao);
  if (!gozo.Vazio() && !rescisao) GravarAfastamento(c.empresa, c.contrato, gozo, kSitAfastamentoFerias);
  const TnPeriodoAfastamento premio = PeriodoPremioRecibo(gozo, inicioFerias, InteiroOuZero(Aplicado(delta, "DIASPREMIO")));
  if (!premio.Vazio()) GravarAfastamento(c.empresa, c.contrato, premio, kSitAfastamentoPremioFerias);
  GravarLicRemColetivas(delta);
}

// The paid-leave days of a collective vacation follow it as a leave; a
// save that needs one and finds no paid-leave situation fails whole.
void TnEfeitosReciboFerias::GravarLicRemColetivas(const TnDelta& delta) {
  if (InteiroOuZero(Aplicado(delta, "TIPORECIBO")) != static_cast<int>(TnTipoReciboFerias::Coletiva)) return;
  const TnChaveRecibo c = ChaveAplicada(delta);
  const TnPeriodoAfastamento licenca = PeriodoLicRemColetivas(
      c.inicioFerias, DataOuVazia(Aplicado(delta, "DATAFINALFERIAS")), DecimalDe(Aplicado(delta, "DIASFERIAS")),
      DecimalDe(Aplicado(delta, "DIASREMUN")));
  if (licenca.Vazio()) return;
  const int sit = SituacaoLicRemColetivas();
  if (sit == 0) throw std::runtime_error(kMsgSemSituacaoLicRemunerada);
  GravarAfastamento(c.empresa, c.contrato, licenca, sit, kObservLicRemColetivas);
}

// One leave row with its eSocial values. A leave of the same situation left
// at that start takes the new end and values; a leave of another situation
// there stays as it is (the receipt's checks refuse a vacation inside a leave).
void TnEfeitosReciboFerias::GravarAfastamento(int empresa, int contrato, const TnPeriodoAfastamento& periodo,
                                              int situacao, const std::string& observacao) {
  TnDMConexao& con = Conexao(modulo_);
  const int motivo = MotivoeSocialDaSituacao(situacao);
  const int existente = SituacaoAfastamentoExistente(con, empresa, contrato, periodo.inicio);
  if (existente == situacao) {
    const std::string envio =
        std::to_string(ObterValorEnvioAfastamentoeSocial(empresa, periodo.inicio, periodo.termino, motivo));
    const int status = TRuveSocialS2230StatusEnvio(empresa, periodo.inicio, periodo.termino, motivo).ObterStatusEnvio();
    ExecutarSQLDireto(
        con, kSQLAfastamentoFeriasUpd,
        TnParametros{TnValor(periodo.termino), TnValor(envio), TnValor(status), TnValor("1"), TnValor(empresa),
                     TnValor(contrato), TnValor(periodo.inicio), TnValor(1), TnValor(situacao)});
    return;
  }
  if (existente != 0) return;
  const TnValores valores = ValoresAfastamentoAutomatico({.empresa = empresa,
                                                          .contrato = contrato,
                                                          .inicio = periodo.inicio,
                                                          .seq = 1,
                                                          .situacao = situacao,
                                                          .termino = periodo.termino,
                                                          .origem = kOrigemAfastamentoAutomatico,
                                                          .motivo = motivo,
                                                          .enviarDataTerminoeSocial = "1",
                                                          .observacao = observacao});
  ExecutarSQLDireto(con, kSQLAfastamentoInsLeaves, TnParametros(valores));
}

// The post-vacation stability row the check decided on, in the save.
void TnEfeitosReciboFerias::AplicarEstabilidade(const TnDelta& delta, const TnEstadoPeriodoRecibo& estado) {
  const TnChaveRecibo c = ChaveAplicada(delta);
  TnDMConexao& con = Conexao(modulo_);
  auto excluir = [&](TnData inicio) {
    ExecutarSQLDireto(con, kSQLEstabilidadeFeriasDel,
                      TnParametros{TnValor(c.empresa), TnValor(c.contrato), TnValor(estado.codigoEstabil),
                                   TnValor(estado.codigoMotivo), TnValor(inicio)});
  };
  auto incluir = [&] {
    if (estado.diasEstabilidade <= 0 || estado.dataRetorno.EhZero()) return;
    const TnData fim = DataFinalEstabilidade(estado.dataRetorno, estado.diasEstabilidade);
    // A period that meets another of the contract is not written: the
    // person is told, and the receipt is saved without it.
    try {
      ValidarFuncionarioPossuiEstabilidade(c.empresa, c.contrato, fim, estado.dataRetorno);
    } catch (const std::exception&) {
      if (auto* base = dynamic_cast<TnRuvDMReciboFeriasBase*>(&modulo_))
        base->ExibirAviso(kMsgEstabilidadeJaCadastrada);
      return;
    }
    AcrescentarPeriodoEstabilidade({.codigoEmpresa = c.empresa,
                                    .codigoFuncContr = c.contrato,
                                    .inicio = estado.dataRetorno,
                                    .codigoEstabil = estado.codigoEstabil,
                                    .dias = estado.diasEstabilidade,
                                    .codigoMotivo = estado.codigoMotivo});
  };
  auto atualizar = [&] {
    if (estado.dataRetorno.EhZero()) return;
    const bool existe = PegarTemRegistro(
        con, "FUNCESTABIL", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D",
        TnParametros{TnValor(c.empresa), TnValor(c.contrato), TnValor(estado.dataRetorno)});
    if (!existe) {
      incluir();
    } else if (estado.diasEstabilidade < 1) {
      excluir(estado.dataRetorno);
    } else {
      ExecutarSQLDireto(con, kSQLEstabilidadeFeriasUpd,
                        TnParametros{TnValor(DataFinalEstabilidade(estado.dataRetorno, estado.diasEstabilidade)),
                                     TnValor(c.empresa), TnValor(c.contrato), TnValor(estado.codigoEstabil),
                                     TnValor(estado.codigoMotivo), TnValor(estado.dataRetorno)});
    }
  };
  switch (estado.acaoEstabilidade) {
    case TnAcaoEstabilidadeFerias::Nenhuma:
      return;
    case TnAcaoEstabilidadeFerias::Incluir:
      incluir();
      return;
    case TnAcaoEstabilidadeFerias::Atualizar:
      atualizar();
      return;
    case TnAcaoEstabilidadeFerias::Excluir:
      if (!estado.dataRetorno.EhZero()) excluir(estado.dataRetorno);
      return;
    case TnAcaoEstabilidadeFerias::ExcluirEAtualizar:
      if (!estado.dataRetornoAnterior.EhZero()) excluir(estado.dataRetornoAnterior);
      atualizar();
      return;
  }
}

// The contract's periods corrected for the leaves that settle or lengthen
// them, once the receipt is gone (by class name, when installed).
void TnEfeitosReciboFerias::CorrigirPeriodosSuspensao(const TnDelta& delta) {
  if (!nFindClass(kClasseCorrecaoPerAquisSuspensao)) return;
  const TnChaveRecibo c = ChaveAplicada(delta);
  TnInstanciasDM& instancias = InstanciasDM(modulo_.Contexto());
  TnDM& dm = instancias.CriarDM(kClasseCorrecaoPerAquisSuspensao, nullptr, kInstanciaCorrecaoFerias);
  try {
    auto* processo = dynamic_cast<TnDMPowerParam*>(&dm);
    if (!processo) throw std::logic_error(std::string("Processo sem parâmetros: ") + kClasseCorrecaoPerAquisSuspensao);
    processo->Param("pCodigoEmpresa").SetAsInteger(c.empresa);
    processo->Param("pCodigoFuncContr").SetAsInteger(c.contrato);
    processo->Executar();
  } catch (...) {
    instancias.DestruirDM(&dm);
    throw;
  }
  instancias.DestruirDM(&dm);
}

// ---------------------------------------------------------------- instalments

void TnEfeitosReciboFerias::ExcluirParcelasRecibo(TnDelta& delta) {
  const TnChaveRecibo c{.empresa = InteiroOuZero(Antigo(delta, "CODIGOEMPRESA")),
                        .contrato = InteiroOuZero(Antigo(delta, "CODIGOFUNCCONTR")),
                        .seq = SequenciaDe(Antigo(delta, "SEQRECIBOFERIAS")),
                        .inicioPeriodo = DataOuVazia(Antigo(delta, "DATAINICIAL")),
                        .inicioFerias = DataOuVazia(Antigo(delta, "DATAINICIALFERIAS"))};
  TnDMConexao& con = Conexao(modulo_);
  std::unique_ptr<TnClientDataSet> parcelas = ExecutarSQL(
      con, kSQLParcelasDasFerias,
      TnParametros{TnValor(c.empresa), TnValor(c.contrato), TnValor(c.inicioPeriodo), TnValor(c.inicioFerias)});
  std::vector<TnChaveRecibo> outras;
  for (parcelas->First(); !parcelas->Eof(); parcelas->Next()) {
    const int seq = InteiroOuZero(parcelas->FieldByName("SEQRECIBOFERIAS").Valor());
    if (seq != c.seq) outras.push_back({c.empresa, c.contrato, seq, c.inicioPeriodo, c.inicioFerias});
  }
  DestruirSQL(parcelas);
  if (outras.empty()) return;
  con.StartTransaction(1);
  try {
    for (const TnChaveRecibo& p : outras)
      for (const char* sql : {kSQLDeleteReciboValeComSeq, kSQLDeleteIRRFFolhaSeq, kSQLDeleteDebitoFolha,
                              kSQLDeleteReciboFeriasPagamentosParceladosComSequencia})
        ExecutarSQLDireto(con, sql, TnParametros(ValoresParcela(p)));
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

}  // namespace corvane

namespace nEfeitosReciboFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {.sqls = {
         {corvane::kSQLPeriodoAquisUpd, corvane::kTextoPeriodoAquisUpd},
         {corvane::kSQLPeriodoAquisUpdSomas, corvane::kTextoPeriodoAquisUpdSomas},
         {corvane::kSQLPeriodoAquisUpd4, corvane::kTextoPeriodoAquisUpd4},
         {corvane::kSQLPeriodoAquisDel1, corvane::kTextoPeriodoAquisDel1},
         {corvane::kSQLPeriodoAquis04, corvane::kTextoPeriodoAquis04},
         {corvane::kSQLPeriodoAquis10, corvane::kTextoPeriodoAquis10},
         {corvane::kSQLPeriodoAquisUpd1, corvane::kTextoPeriodoAquisUpd1},
         {corvane::kSQLPeriodoAquisUpd5, corvane::kTextoPeriodoAquisUpd5},
         {corvane::kSQLPeriodosAquisPosteriores, corvane::kTextoPeriodosAquisPosteriores},
         {corvane::kSQLSomasPrimeirasParcelas, corvane::kTextoSomasPrimeirasParcelas},
         {corvane::kSQLAfastamentoExiste, corvane::kTextoAfastamentoExiste},
         {corvane::kSQLAfastamentoDelSeq, corvane::kTextoAfastamentoDelSeq},
         {corvane::kSQLAfastamentoFeriasUpd, corvane::kTextoAfastamentoFeriasUpd},
         {corvane::kSQLValeDel1, corvane::kTextoValeDel1},
         {corvane::kSQLCalculoPensaoFeriasUpd, corvane::kTextoCalculoPensaoFeriasUpd},
         {corvane::kSQLParcelasDasFerias, corvane::kTextoParcelasDasFerias},
         {corvane::kSQLDeleteReciboValeComSeq, corvane::kTextoDeleteReciboValeComSeq.c_str()},
         {corvane::kSQLDeleteIRRFFolhaSeq, corvane::kTextoDeleteIRRFFolhaSeq.c_str()},
         {corvane::kSQLDeleteDebitoFolha, corvane::kTextoDeleteDebitoFolha.c_str()},
         {corvane::kSQLDeleteReciboFeriasPagamentosParceladosComSequencia,
          corvane::kTextoDeleteReciboFeriasParcelado.c_str()},
         {corvane::kSQLEstabilidadeFeriasDel, corvane::kTextoEstabilidadeFeriasDel.c_str()},
         {corvane::kSQLEstabilidadeFeriasUpd, corvane::kTextoEstabilidadeFeriasUpd.c_str()},
     }});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nEfeitosReciboFerias_U
