#pragma once
// The base of every debt generator: a process that turns a calculated period
// into open rows of a debt table (DEBITOGPS, DEBITOSINDICAL, DEBITOFEDERAL)
// and of its undue-credit table, read afterwards by the suite's debt control.
//
// Executar runs the phases in this order, all inside one transaction 1 (the
// caller's when it has one open), so that a failure anywhere leaves nothing
// of the period written:
//   AntesGeracao, PrepararSQLDebito, ValidarGeracao (ValidarCTR),
//   LimparGeracao (ExcluirDebito, LimparCreditoIndev),
//   ExecutarGeracao (LimparDebito, CarregarDados, CarregarPagoDebito, GerarDebito),
//   GravarGeracao (GravarDebito, GravarCreditoIndev, GravarOutros),
//   Contabilizar, DepoisGeracao.
// The deletion comes before the loading so that a regeneration finds again
// what it released (absorbed debts, undue credits).
//
// Rows written: SITUACAODEBITO 1 (open); FORMADEBITO 0 paid by itself, 1
// below the minimum (waits to be absorbed, CHAVEACUM null), 2 absorbs the
// form-1 debts listed with AbsorverDebitos (GravarOutros sets their
// CHAVEACUM); CHAVEORIGEM the generator's key ("RUV-..."). Deletes and
// updates touch only open rows of the generator's own origin key.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
class TnNoMensagem;
class TnParametros;
}  // namespace fw

namespace payroll {

// The panel's aliases every generator reads.
inline constexpr const char* kParamCodigoEmpresa = "pCodigoEmpresa";
inline constexpr const char* kParamDataInicial = "pDataInicial";
inline constexpr const char* kParamDataFinal = "pDataFinal";

// Codes a staged row is tried with when others take them first.
inline constexpr int kTentativasCodigoDebito = 11;
// The refusal of a period earlier than the debts already generated.
inline constexpr const char* kMsgCalculosSuperiores = "Existem cálculos superiores a data: ";

class TnRuvDPGerarDebito : public report::TnDMPowerParam {
 public:
  TnRuvDPGerarDebito();
  ~TnRuvDPGerarDebito() override;

  void CriarParametros() override;
  // The generation, in the order above, inside transaction 1.
  void Executar() override;

  // The front end's node the run's messages go under.
  void SetEmpItem(fw::TnNoMensagem* no) { empItem_ = no; }
  fw::TnNoMensagem* EmpItem() const { return empItem_; }
  // Whether the settled debts of the period are loaded and their amount
  // kept (every generator switches it on when created).
  void SetControlarPagoDebito(bool v) { controlarPagoDebito_ = v; }
  bool ControlarPagoDebito() const { return controlarPagoDebito_; }
  // Narrow the run's scope (0: any).
  void SetCodigoEstab(int v) { codigoEstab_ = v; }
  void SetCodigoImposto(int v) { codigoImposto_ = v; }
  void SetVariacaoImposto(int v) { variacaoImposto_ = v; }

  // The least amount a debt of the run's period may be paid with by itself.
  fw::TnDecimal PegarValorMinimoRecolhimento() const;
  // The due date to write (nVencimentoImposto_U.h, VerificarDataVencimento).
  fw::TnData VerificarDataVencimento(fw::TnData vencimento, fw::TnData dataFinal, int codigoImposto, int variacaoImposto,
                                 int tabelaFeriado, bool ajustar) const;
  // Raises kMsgCalculosSuperiores with the date as "DD/MM/YYYY" when the
  // company already has debts in tabela launched after dataFinal (of every
  // origin, or only of chaveOrigem when given; of the establishment when not 0).
  void ValidarDebitosPosteriores(const std::string& tabela, int codigoEmpresa, int codigoEstab, fw::TnData dataFinal,
                                 const std::string& chaveOrigem = {});

  // The run's state, from the panel (AntesGeracao).
  int CodigoEmpresa() const { return codigoEmpresa_; }
  int CodigoEstab() const { return codigoEstab_; }
  int CodigoImposto() const { return codigoImposto_; }
  int VariacaoImposto() const { return variacaoImposto_; }
  fw::TnData DataInicial() const { return dataInicial_; }
  fw::TnData DataFinal() const { return dataFinal_; }

  // Staging: one row per debt / undue credit to write. The template declares
  // the columns every debt table has; generators add their own fields in
  // CriarCamposDebito. Fields that are no column of the table are not written.
  fw::TnClientDataSet& cdsDebito() { return *cdsDebito_; }
  fw::TnClientDataSet& cdsCreditoIndev() { return *cdsCreditoIndev_; }
  // The amount of the scope's debts already settled (CarregarPagoDebito).
  fw::TnDecimal ValorPagoDebito() const { return valorPagoDebito_; }

  // The open form-1 debts of the origin key launched before the period that
  // no debt absorbed yet: the keys are kept for the form-2 debt GravarOutros
  // links them to (the staged row marked by MarcarAbsorvente).
  struct TnDebitoAcumulado {
    std::int64_t chave = 0;
    fw::TnData dataLancto;
    fw::TnDecimal base;
    fw::TnDecimal valor;
  };
  std::vector<TnDebitoAcumulado> CarregarDebitosAcumulados(int codigoImposto, int variacaoImposto);
  void AbsorverDebitos(std::vector<std::int64_t> chaves) { chavesAbsorvidas_ = std::move(chaves); }

 public:
  // The phases (the order is Executar's).
  virtual void AntesGeracao();
  virtual void CarregarDados() {}
  virtual void ValidarGeracao();
  virtual void LimparGeracao();
  virtual void ExecutarGeracao();
  virtual void GravarGeracao();
  virtual void DepoisGeracao() {}
  virtual void Contabilizar() {}
  virtual void PrepararSQLDebito();
  virtual void LimparDebito();
  virtual void LimparCreditoIndev();
  virtual void CarregarPagoDebito();
  virtual std::string GetChaveOrigemCtr() const = 0;
  virtual std::string GetCampoChaveDebito() const = 0;
  virtual std::string GetCampoChaveCredito() const = 0;
  virtual std::string GetTabelaDebito() const = 0;
  virtual std::string GetTabelaCreditoIndev() const = 0;
  virtual void ValidarCTR() {}
  // Whether the run needs a company (a third party's debts carry none).
  virtual bool ExigeEmpresa() const { return true; }
  virtual void GerarDebito() {}
  virtual void GravarDebito();
  virtual void GravarCreditoIndev();
  virtual void ExcluirDebito();
  virtual void GravarOutros();

 protected:
  // Fields a generator adds to the staging datasets (called once, on creation).
  virtual void CriarCamposDebito(fw::TnClientDataSet& /*debito*/) {}
  virtual void CriarCamposCreditoIndev(fw::TnClientDataSet& /*credito*/) {}
  // The condition the next free code is taken within ("" for the whole
  // table; the federal and union tables are keyed within the company).
  virtual std::string CondicaoCodigo() const { return {}; }
  // What narrows ExcluirDebito's open rows beyond the scope (" AND ...";
  // "" none).
  virtual std::string FiltroExclusao() const { return {}; }
  // The next free code of a table's key (the place another connection may
  // take a code first).
  virtual std::int64_t PegarCodigoLivre(const std::string& tabela, const std::string& coluna);
  // StageDebito's row left in insert state, for a variant to add its fields.
  void AnexarDebito(int codigoEstab, int codigoImposto, int variacaoImposto, fw::TnData dataLancto, fw::TnData dataFinal,
                    fw::TnDecimal valorDebito, fw::TnDecimal valorReal, int formaDebito);
  // The text CHAVEACUM holds for an absorbing debt's key.
  virtual std::string ChaveAcumDe(std::int64_t chave) const { return std::to_string(chave); }
  // What an open debt about to be deleted holds goes free: the debts it
  // absorbed (CHAVEACUM) and the undue credits it consumed.
  void LiberarDebito(std::int64_t chave);
  // Whether a staged row's own key, taken meanwhile by another connection,
  // is tried again with the codes after it (false: the database's error).
  virtual bool RepetirCodigoDado() const { return false; }
  // The launch dates the settled debts are summed over (the run's period).
  virtual fw::TnData InicioPagoDebito() const { return dataInicial_; }
  virtual fw::TnData FimPagoDebito() const { return dataFinal_; }
  // The scope every delete and sum of the run restricts to, with its
  // parameters (:E company, :DI, :DF the period, :O the origin key, and the
  // establishment, tax and variation when narrowed).
  std::string CondicaoEscopo(const std::string& alias = {}) const;
  fw::TnParametros ParametrosEscopo() const;

 private:
  void CriarDataSets();
  void Gravar(fw::TnClientDataSet& ds, const std::string& tabela, const std::string& chave, const std::string& sql,
              bool debito);

  fw::TnNoMensagem* empItem_ = nullptr;
  bool controlarPagoDebito_ = false;
  int codigoEmpresa_ = 0;
  int codigoEstab_ = 0;
  int codigoImposto_ = 0;
  int variacaoImposto_ = 0;
  fw::TnData dataInicial_;
  fw::TnData dataFinal_;
  std::unique_ptr<fw::TnClientDataSet> cdsDebito_;
  std::unique_ptr<fw::TnClientDataSet> cdsCreditoIndev_;
  std::unique_ptr<fw::TnClientDataSet> cdsPagoDebito_;
  fw::TnDecimal valorPagoDebito_;
  std::int64_t ultimoCodigoCredito_ = 0;
  std::string sqlInsertDebito_;
  std::string sqlInsertCredito_;
  std::vector<std::int64_t> chavesAbsorvidas_;
};

// The federal variant (DEBITOFEDERAL / CREDITOINDEVFEDERAL, keyed within the
// company; CHAVEACUM "company|key").
class TnRuvDPGerarDebitoFed : public TnRuvDPGerarDebito {
 public:
  std::string GetCampoChaveDebito() const override { return "CHAVEDEBITOFED"; }
  std::string GetCampoChaveCredito() const override { return "CHAVECREDINDEVFED"; }
  std::string GetTabelaDebito() const override { return "DEBITOFEDERAL"; }
  std::string GetTabelaCreditoIndev() const override { return "CREDITOINDEVFEDERAL"; }

  // Stages a federal debt: the text goes to OBSERVDEBITO, BASECALCULO and
  // VALORINDEVIDO beside the amount; chave 0 lets GravarDebito take one.
  void InserirDebito(int codigoEmpresa, int codigoEstab, int codigoImposto, int variacaoImposto, fw::TnData dataLancto,
                     fw::TnData dataFinal, fw::TnDecimal valor, const std::string& texto, int formaDebito,
                     fw::TnDecimal valorIndevido, fw::TnDecimal baseCalculo, fw::TnDecimal valorReal, std::int64_t chave);
  // The period check: kMsgCalculosSuperiores when the company and
  // establishment have debts of the generator launched after dataFinal.
  virtual void ValidarPerido(int codigoEmpresa, int codigoEstab, int tipo, fw::TnData dataInicial, fw::TnData dataFinal);
  virtual std::string GetNomeTabelaValidar() const { return GetTabelaDebito(); }
  // The payment-date window of the IRRF generators.
  void SetDataPgtoInicial(fw::TnData v) { dataPgtoInicial_ = v; }
  void SetDataPgtoFinal(fw::TnData v) { dataPgtoFinal_ = v; }
  fw::TnData DataPgtoInicial() const { return dataPgtoInicial_; }
  fw::TnData DataPgtoFinal() const { return dataPgtoFinal_; }

 protected:
  void CriarCamposDebito(fw::TnClientDataSet& debito) override;
  std::string CondicaoCodigo() const override { return "CODIGOEMPRESA = :CODIGOEMPRESA"; }
  std::string ChaveAcumDe(std::int64_t chave) const override {
    return std::to_string(CodigoEmpresa()) + "|" + std::to_string(chave);
  }

 private:
  fw::TnData dataPgtoInicial_;
  fw::TnData dataPgtoFinal_;
};

}  // namespace payroll
