#pragma once
// The GPS consolidation: a company's INSS credits under cross compensation
// paying its GPS debts of other units, each amount corrected by the SELIC
// of the months between the credit's correction start and the payment. One
// object per user context (TnSingleton<TnRuvOGPSConsolidada>), kept while the
// GPS calculation runs the companies of a month.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/debts/compensation/nRuvCalculoGPSRecord_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

// The credit's uses, oldest first (the last is the latest use).
inline constexpr const char* kSQLINSSCompDet03 = "INSSCompDet03";
inline constexpr const char* kTextoINSSCompDet03 =
    "SELECT D.CODIGOEMPRESA, D.CODIGOINSSCOMP, D.COMPETCOMP, D.ORDEM, D.TIPOGPS, D.VALORCOMP, D.SALDOCORRIG, "
    "D.SALDOCOMPCORRIG, D.VALORTOTAL FROM INSSCOMPDET D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "D.CODIGOINSSCOMP = :CODIGOINSSCOMP ORDER BY D.COMPETCOMP, D.ORDEM, D.TIPOGPS";

// The company's credits under cross compensation (competence on or after
// its DATACOMPENSACAOCRUZADA) not fully used, of competences up to DATAREF.
inline constexpr const char* kSQLINSSComp10 = "INSSComp10";
inline constexpr const char* kTextoINSSComp10 =
    "SELECT C.* FROM INSSCOMP C JOIN CFGEMPRESARUV G ON G.CODIGOEMPRESA = C.CODIGOEMPRESA WHERE C.CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND G.DATACOMPENSACAOCRUZADA IS NOT NULL AND C.COMPET >= G.DATACOMPENSACAOCRUZADA AND "
    "C.COMPENSREALIZ = '0' AND C.COMPET <= :DATAREF ORDER BY C.COMPET, C.CODIGOINSSCOMP";
// A credit's monthly correction rows, oldest first.
inline constexpr const char* kSQLINSSCompCruzada = "INSSCompCruzada";
inline constexpr const char* kTextoINSSCompCruzada =
    "SELECT X.* FROM INSSCOMPCRUZADA X WHERE X.CODIGOEMPRESA = :CODIGOEMPRESA AND X.CODIGOINSSCOMP = "
    ":CODIGOINSSCOMP ORDER BY X.COMPETCOMP";
// The credits under cross compensation with a balance left that have no
// correction row of the competence yet (they paid nothing in the month).
inline constexpr const char* kSQLINSSCompCorrecaoMonetariaMensal = "INSSCompCorrecaoMonetariaMensal";
inline constexpr const char* kTextoINSSCompCorrecaoMonetariaMensal =
    "SELECT C.* FROM INSSCOMP C JOIN CFGEMPRESARUV G ON G.CODIGOEMPRESA = C.CODIGOEMPRESA WHERE C.CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND G.DATACOMPENSACAOCRUZADA IS NOT NULL AND C.COMPET >= G.DATACOMPENSACAOCRUZADA AND "
    "C.COMPENSREALIZ = '0' AND C.COMPET <= :COMPET AND NOT EXISTS (SELECT 1 FROM INSSCOMPCRUZADA X WHERE "
    "X.CODIGOEMPRESA = C.CODIGOEMPRESA AND X.CODIGOINSSCOMP = C.CODIGOINSSCOMP AND X.COMPETCOMP = :COMPETCOMP) "
    "ORDER BY C.COMPET, C.CODIGOINSSCOMP";

// The company's GPS debts of the period still open, by unit and kind.
inline constexpr const char* kSQLRuvDebitoGPS = "RuvDebitoGPS";
inline constexpr const char* kTextoRuvDebitoGPS =
    "SELECT D.CODIGOEMPRESA, D.CODIGOESTAB, D.CHAVEDEBITOGPS, D.DATALCTOCTR, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, "
    "D.CODIGOOUTEMP, D.CLASSIFORGAN, D.VALORSEGURADO, D.VALOREMPRESA, D.VALORDEDUCAO, D.VALORTERCEIRO, "
    "D.VALORCOMPENSACAOMOBRA, D.VALORCOMPENSACAO, D.VALORDEBITO, D.CHAVEACUM, D.TIPOGPS, D.ISENCAOFILANTROPIA, "
    "D.VALORINSSCONVENIO FROM DEBITOGPS D WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.DATALCTOCTR <= :DATAFINAL "
    "AND D.DATALCTOCTR >= :DATAINICIAL AND D.CODIGOFUNCCONTR IS NULL AND D.CODIGOTERC IS NULL AND "
    "(D.SITUACAODEBITO IS NULL OR D.SITUACAODEBITO = 1) ORDER BY D.CODIGOESTAB, COALESCE(D.CLASSIFORGAN, ''), "
    "COALESCE(D.CODIGOOUTEMP, 0), D.TIPOGPS, D.CHAVEDEBITOGPS";

// The accounting tables of the compensation launches of the company's
// accounting group, those of its accounting company when it has one.
inline constexpr const char* kSQLRuvTabCtbCompensacao = "RuvTabCtbCompensacao";
inline constexpr const char* kTextoRuvTabCtbCompensacao =
    "SELECT T.TIPOLCTO, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL FROM TABCTBCOMPENSACAO T JOIN CFGEMPRESARUV C "
    "ON C.CODIGOEMPCTB = T.CODIGOEMPRESA AND C.CODIGOGRUPOTABELACONTABIL = T.CODIGOGRUPOTABELACONTABIL WHERE "
    "C.CODIGOEMPRESA = :CODIGOEMPRESA UNION SELECT T.TIPOLCTO, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL FROM "
    "TABCTBCOMPENSACAO T JOIN CFGEMPRESARUV C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
    "C.CODIGOGRUPOTABELACONTABIL = T.CODIGOGRUPOTABELACONTABIL WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "C.CODIGOEMPCTB IS NULL ORDER BY 1, 2";

// The period the consolidation runs for, with its homologation date when it
// has one (labour claims and collective agreements).
inline constexpr const char* kSQLRuvPeriodoCalculoGPSConsolidada = "RuvPeriodoCalculoGPSConsolidada";
inline constexpr const char* kTextoRuvPeriodoCalculoGPSConsolidada =
    "SELECT PC.CODIGOEMPRESA, PC.CODIGOPERCALCULO, PC.CODIGOTIPOCALC, PC.TIPODCTOCOMPL, PCOI.DATAHOMOLG, PC.COMPET "
    "FROM PERIODOCALCULO PC LEFT JOIN PERIODOCALCULOOUTINF PCOI ON PCOI.CODIGOEMPRESA = PC.CODIGOEMPRESA AND "
    "PCOI.CODIGOPERCALCULO = PC.CODIGOPERCALCULO WHERE PC.CODIGOEMPRESA = :CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
    ":CODIGOPERCALCULO";

// The writes of one pair of a debt and a credit.
inline constexpr const char* kSQLINSSCompCruzadaInsert = "INSSCompCruzadaInsert";
inline constexpr const char* kTextoINSSCompCruzadaInsert =
    "INSERT INTO INSSCOMPCRUZADA (CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, CODIGOTABCTB, VALORINDICE, "
    "VALORCORRECAO, SALDOINICIAL, VALORCOMP, SALDOINICIALCORRIG, SALDOFINAL) VALUES (:CODIGOEMPRESA, "
    ":CODIGOINSSCOMP, :COMPETCOMP, :CODIGOTABCTB, :VALORINDICE, :VALORCORRECAO, :SALDOINICIAL, :VALORCOMP, "
    ":SALDOINICIALCORRIG, :SALDOFINAL)";
inline constexpr const char* kSQLINSSCompCruzadaUpd = "INSSCompCruzadaUpd";
inline constexpr const char* kTextoINSSCompCruzadaUpd =
    "UPDATE INSSCOMPCRUZADA SET SALDOFINAL = :SALDOFINAL, VALORCOMP = :VALORCOMP WHERE CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND CODIGOINSSCOMP = :CODIGOINSSCOMP AND COMPETCOMP = :COMPETCOMP";
inline constexpr const char* kSQLinsINSSCompDet = "insINSSCompDet";
inline constexpr const char* kTextoinsINSSCompDet =
    "INSERT INTO INSSCOMPDET (CODIGOEMPRESA, CODIGOINSSCOMP, ORDEM, CODIGOESTAB, CLASSIFORGAN, CODIGOOUTEMP, "
    "COMPETCOMP, TIPOGPS, VALORCOMP, VALORCOMPORIG, SALDOCORRIG, SALDOCOMPCORRIG, VALORTOTAL, ORIGEMDADO, "
    "CODIGOTABCTBCOMP, CHAVEORIGEM) VALUES (:CODIGOEMPRESA, :CODIGOINSSCOMP, :ORDEM, :CODIGOESTAB, :CLASSIFORGAN, "
    ":CODIGOOUTEMP, :COMPETCOMP, :TIPOGPS, :VALORCOMP, :VALORCOMPORIG, :SALDOCORRIG, :SALDOCOMPCORRIG, "
    ":VALORTOTAL, :ORIGEMDADO, :CODIGOTABCTBCOMP, :CHAVEORIGEM)";
// The debt: the amount moves from the value due to the compensation, and a
// value due the compensation brought under the minimum waits (form 1) for a
// later debt; a debt that absorbs others (form 2) keeps its form.
inline constexpr const char* kSQLRuvUpdDebitoGPS = "RuvUpdDebitoGPS";
inline constexpr const char* kTextoRuvUpdDebitoGPS =
    "UPDATE DEBITOGPS SET VALORCOMPENSACAO = COALESCE(VALORCOMPENSACAO, 0) + :VALOR, VALORDEBITO = "
    "COALESCE(VALORDEBITO, 0) - :VALOR WHERE CHAVEDEBITOGPS = :CHAVEDEBITOGPS";
inline constexpr const char* kSQLRuvUpdFormaDebitoGPS = "RuvUpdFormaDebitoGPS";
inline constexpr const char* kTextoRuvUpdFormaDebitoGPS =
    "UPDATE DEBITOGPS SET FORMADEBITO = CASE WHEN VALORDEBITO > 0 AND VALORDEBITO < :VALORMINIMO THEN 1 ELSE 0 "
    "END WHERE CHAVEDEBITOGPS = :CHAVEDEBITOGPS AND (FORMADEBITO IS NULL OR FORMADEBITO IN (0, 1))";

// The uses of a credit, oldest first.
std::vector<TUsoCompensacao> AbrirDetalhesCompensacao(int codigoEmpresa, std::int64_t codigoINSSComp);

// The previous month's correction row of a credit, as far as the month's
// balance reads it.
struct TSaldoMesAnterior {
  fw::TnDecimal SaldoInicial;
  fw::TnDecimal ValorComp;
  fw::TnDecimal SaldoFinal;
};

// The month's correction balance of a credit: the opening balance is the
// previous month's opening balance less what it paid, or, without a previous
// month, the credit's original value (for form 4 the balance its latest use
// left, when it has one); corrected by `indice` percent; the correction is
// what the corrected opening balance adds to the previous month's closing
// balance. `correcaoAnterior` is the correction of the months before.
TSaldoCompCruzada CalcularSaldoCorrigido(const std::optional<TSaldoMesAnterior>& anterior, fw::TnDecimal valorOrig,
                                         int formaCorrecao, const std::optional<fw::TnDecimal>& saldoUltimoUso,
                                         fw::TnDecimal indice, fw::TnDecimal correcaoAnterior);

// One compensation pass: the debts it takes (those with or without a GPS
// of their own), how it searches the credits, which credits it accepts and
// whose unit (other company, organogram) the use is written for.
enum class TBuscaCreditoGPS { OutraEmpresa, Filial, Empresa };
enum class TFilialCreditoGPS { Qualquer, Mesma, Outra };
struct TPassagemCompensacao {
  bool debitoComGPSPropria = false;
  TBuscaCreditoGPS busca = TBuscaCreditoGPS::Empresa;
  TFilialCreditoGPS filial = TFilialCreditoGPS::Qualquer;
  std::optional<bool> creditoComGPSPropria;  // empty: not tested
  bool unidadeDoCredito = false;
};

class TnRuvOGPSConsolidada {
 public:
  TnRuvOGPSConsolidada();
  ~TnRuvOGPSConsolidada();
  TnRuvOGPSConsolidada(const TnRuvOGPSConsolidada&) = delete;
  TnRuvOGPSConsolidada& operator=(const TnRuvOGPSConsolidada&) = delete;

  // The nine passes in their order, each over all the period's debts; the
  // properties are set beforehand. Failures are exceptions; the pairs
  // written before one stay.
  void Executar();

  // The passes, as Executar runs them.
  void CompensarOutrasEmpresas();
  void CompensarOutrasFiliais();
  void CompensarMesmaFilialCompSemGPS();
  void CompensarMesmaFilialDebitoSemGPS();
  void CompensarEmpresaCompSemGPS();
  void CompensarEmpresaDebitoSemGPS();
  void CompensarMesmaFilialGPSPropria();
  void CompensarEmpresaGPSPropria();
  // The last: the month's correction row of the credits that paid nothing.
  void CorrigirCompensacoesSemDebito();

  // Whether a pass left anything open (datasets); false after every pass.
  bool TemRecursosAbertos() const;

  int CodigoEmpresa = 0;
  fw::TnData DataInicial;
  fw::TnData DataFinal;
  int CodigoPerCalculo = 0;
  std::string TipoGPS;  // ";"-joined GPS kinds
  fw::TnData Compet;

  // Loaded from the period by every pass (CarregarPeriodoCalculo).
  fw::TnData DataHomolg;  // first day of the homologation month; empty without one
  int CodigoTipoCalc = 0;
  int TipoDctoCompl = 0;

  // Reads the period (CodigoEmpresa, CodigoPerCalculo) into DataHomolg,
  // CodigoTipoCalc, TipoDctoCompl and Compet; all stay empty when the period
  // does not exist.
  void CarregarPeriodoCalculo();

  // The competence a GPS kind of the period is due for: the homologation
  // month for the agreement GPS (kind 9) of a grouping period (type 9), and
  // for kinds 9 and 10 of a labour-claim complementary or a grouping period;
  // the date given otherwise, and also when the period has no homologation
  // date, so that a debt never falls on an empty competence.
  fw::TnData PegarCompetenciaTipoGPS(fw::TnData data, int tipoGPS) const;

  // The corrected amount of one use of a credit: `valorComp` is the amount
  // the debt asks (0 outside correction-only mode: the whole balance left),
  // limited to the corrected balance the earlier uses in `detalhes` leave.
  // A use dated before the credit's competence raises. `codigoEstab` is the
  // caller's and not read.
  TValorCompensacao CalcularValorCompensacaoCruzada(int tipoGPS, int codigoEmpresa, std::int64_t codigoINSSComp,
                                                    int codigoEstab, int formaCorrecao, fw::TnData competCorrecao,
                                                    fw::TnData dataInicial, fw::TnData compet,
                                                    fw::TnDecimal valorComp, fw::TnDecimal valorOrig,
                                                    fw::TnDecimal valorCorrecaoAcumulado,
                                                    const std::vector<TUsoCompensacao>& detalhes,
                                                    bool soCompMonetaria) const;

  // The credit's correction row of `compet` (the competence of the debt's
  // GPS kind), prepared from its stored rows and uses and kept alone in
  // FListaCompCruzada: the index is the month's (PegarCorrecaoSelic of the
  // period's first day, DataInicial), the balance CalcularSaldoCorrigido's.
  void PrepararCompCruzadaMes(int tipoGPS, int codigoEmpresa, std::int64_t codigoINSSComp, fw::TnData compet,
                              int formaCorrecao, fw::TnData competCorrecao, fw::TnDecimal valorOrig,
                              std::optional<int> codigoTabCtb);

  // How much of a debt's remaining value the credit pays (0 when nothing):
  // prepares the credit's month row, corrects the amount and keeps the use
  // for GravarCompensacao under the unit paid (establishment, other company,
  // organogram classification); a credit it leaves without balance is
  // marked fully used. `compet` is the competence of the debt's GPS kind;
  // `tabCtbCompensacao` and `tabCtbCorrecao` the accounting tables of the
  // compensation and correction launches, when the company has them.
  fw::TnDecimal CompensarDebito(int tipoGPS, const TCreditoComp& credito, int codigoEstab, int codigoOutEmp,
                                const std::string& classifOrgan, fw::TnData compet, int codigoImposto,
                                int variacaoImposto, fw::TnDecimal restante, bool soCompMonetaria,
                                std::optional<int> tabCtbCompensacao = std::nullopt,
                                std::optional<int> tabCtbCorrecao = std::nullopt);

  // Writes in one transaction what the pair computed: the credit's monthly
  // row (updated when already stored), the use of the unit (then dropped, so
  // that no use is written twice), the credit's fully-used mark and, when an
  // amount was paid and `chaveDebitoGPS` names the debt, the debt's update.
  // A failure rolls back the whole pair and raises again. Nothing is written
  // for a company outside cross compensation at `compet`, nor for no amount
  // outside correction-only mode.
  void GravarCompensacao(std::int64_t codigoINSSComp, int codigoEmpresa, int codigoEstab, int codigoOutEmp,
                         const std::string& classifOrgan, fw::TnData compet, fw::TnDecimal valor,
                         bool soCompMonetaria, std::int64_t chaveDebitoGPS = 0);

  // Kept from pass to pass and company to company: their keys are full
  // (company, 64-bit credit, ...), so no credit takes another's entry.
  std::map<TChaveCompRealizada, std::string> FListaCompRealizada;  // credit -> COMPENSREALIZ
  std::map<TChaveCompDet, TDadosCompDet> FListaCompDet;
  std::map<TChaveCompCruzada, TDadosCompCruzada> FListaCompCruzada;

 private:
  void CompensarPassagem(const TPassagemCompensacao& passagem);
  void PrepararConsolidacao(bool comDebitos);
  void AbrirTabelaContabil();
  std::optional<int> PegarTabelaContabil(int tipoLcto) const;
  void AbrirCompensacoes(std::string_view indice, fw::TnData dataRef);
  void AtualizarCfgEmpresaDebito(fw::TnData compet);
  bool DebitoPossuiGPSPropria();
  bool CompensacaoPossuiGPSPropria();
  bool CreditoAtende(const TPassagemCompensacao& passagem);
  fw::TnData DataReferenciaCreditos(int tipoGPS) const;
  void LiberarRecursos() noexcept;

  std::unique_ptr<fw::TnClientDataSet> curDebitoGPS;
  std::unique_ptr<fw::TnClientDataSet> curINSSCOMP;
  std::unique_ptr<fw::TnClientDataSet> curCompINSSDetCorrMensal;
  std::unique_ptr<fw::TnClientDataSet> curTabelaContabil;
  fw::TnRegistroUtilitario registro_{this};
};

// The percent the amount of a use carries over its value before correction:
// 0 within the month the correction starts, 1 for the first month after it,
// later the form's 1% or 2% plus the SELIC of each month in between.
fw::TnDecimal FatorCorrecaoCompensacao(int tipoGPS, int formaCorrecao, fw::TnData competCorrecao,
                                       fw::TnData dataInicial);

}  // namespace corvane
