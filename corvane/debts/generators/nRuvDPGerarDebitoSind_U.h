#pragma once
// The base of the union-contribution debt generators (the employer's own
// contribution and the contributions withheld from the workers): each
// contribution a generator computes becomes an open debt of DEBITOSINDICAL,
// or, when more was already settled in the period than is now due, an undue
// credit of CREDITOINDEVSINDICAL that a later debt consumes.
//
// Everything a run deletes, frees and consumes is the run's own union,
// company and establishment: regenerating one union leaves the others' debts,
// credits and worker rows (GRCS) as they were.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"

namespace corvane {

// The contribution kinds of GRCS and the tax code of each (variation 0).
struct TnTipoGRCSImposto {
  int tipo;
  int codigoImposto;
};
inline constexpr TnTipoGRCSImposto kImpostosGRCS[] = {
    {1, 9995}, {2, 9996}, {3, 9997}, {4, 9998}, {5, 9980}};
// The tax code of a kind, 0 for none; the kind of a tax code, 0 for none.
int ImpostoDoTipoGRCS(int tipo);
int TipoGRCSDoImposto(int codigoImposto);

inline constexpr const char* kParamCodigoTabCtbCtr = "pCodigoTabCtbCtr";
inline constexpr const char* kParamCodigoSind = "pCodigoSind";
inline constexpr const char* kParamTipoGRCS = "pTipoGRCS";
inline constexpr const char* kParamCodigoEstab = "pCodigoEstab";
// The least a union debt is paid with by itself; below it, it waits.
inline const fw::TnDecimal kMinimoDebitoSindical = fw::TnDecimal::DeTexto("10.00");

class TnRuvDPGerarDebitoSind : public payroll::TnRuvDPGerarDebito {
 public:
  TnRuvDPGerarDebitoSind();

  std::string GetCampoChaveDebito() const override { return "CHAVEDEBITOSIND"; }
  std::string GetCampoChaveCredito() const override { return "CHAVECREDINDEVSIND"; }
  std::string GetTabelaDebito() const override { return "DEBITOSINDICAL"; }
  std::string GetTabelaCreditoIndev() const override { return "CREDITOINDEVSINDICAL"; }
  // 1 the employer's contribution, 2 the workers'.
  virtual int GetTipoDebito() const = 0;

  void AntesGeracao() override;
  void CarregarPagoDebito() override;
  void LimparCreditoIndev() override;
  void ExcluirDebito() override;
  void GravarDebito() override;
  void GravarOutros() override;

  // Refuses the period (kMsgCalculosSuperiores with the date) when the
  // union, company and establishment already have a debt of this kind
  // launched after dataFinal, of any origin.
  void ValidarPerido(int codigoEmpresa, int codigoEstab, int codigoSind, fw::TnData dataFinal);

  // Stages one computed contribution: nothing when the contribution less
  // the previous month's free undue credit equals what was already settled;
  // an undue credit when it is less (beyond the credit already recorded for
  // the period); the debt otherwise.
  struct TnContribuicao {
    int codigoEstab = 0;
    int codigoImposto = 0;
    int variacaoImposto = 0;
    fw::TnData dataLancto;
    fw::TnData dataFinal;
    std::optional<int> codigoTerc;
    std::optional<int> codigoSind;
    fw::TnDecimal capitalEmpresa, resultEmpresa, capitalEstab, resultEstab, baseContrib;
    int funcContrib = 0;
    fw::TnDecimal totalRem;
    int totalFunc = 0;
    int funcNaoContrib = 0;
    fw::TnDecimal valor;
    int formaDebito = 0;
    int codigoTabCtbCtr = 0;
  };
  void InserirDebito(const TnContribuicao& c);
  // The previous month's undue credits of the union and tax still free.
  fw::TnDecimal PegarValorIndevido(int codigoEmpresa, int codigoEstab, int codigoSind, int codigoImposto,
                               int variacaoImposto, fw::TnData dataLancto);

  void SetTipoGRCS(std::string v);
  int CodigoTabCtbCtr() const { return codigoTabCtbCtr_; }
  int CodigoSind() const { return codigoSind_; }
  const std::string& TipoGRCS() const { return tipoGRCS_; }
  // What the period's debts of the run's tax already settled
  // (CarregarPagoDebito): their amounts paid plus the credits they took.
  fw::TnDecimal ValorPago() const { return valorPago_; }

 protected:
  void CriarCamposDebito(fw::TnClientDataSet& debito) override;
  void CriarCamposCreditoIndev(fw::TnClientDataSet& credito) override;
  std::string CondicaoCodigo() const override { return "CODIGOEMPRESA = :CODIGOEMPRESA"; }
  std::string ChaveAcumDe(std::int64_t chave) const override {
    return std::to_string(CodigoEmpresa()) + "|" + std::to_string(chave);
  }
  // An integer of the panel: 0 when absent, blank or not a number.
  int InteiroDoPainel(const char* alias) const;
  // f inside transaction 1 of the connection, rolled back when it throws.
  template <class F>
  void EmTransacao(F&& f) {
    fw::TnDMConexao& conexao = ConexaoDaGeracao();
    conexao.StartTransaction(1);
    try {
      f();
      conexao.Commit(1);
    } catch (...) {
      conexao.RollBack(1);
      throw;
    }
  }
  fw::TnDMConexao& ConexaoDaGeracao();

  // The open form-1 debts of the generator's kind that earlier runs carried
  // forward for the run's company, establishment and union: CODIGOEMPRESA,
  // CODIGOIMPOSTO, VARIACAOIMPOSTO, CHAVEDEBITOSIND, DATALCTOCTR,
  // BASECONTRIB, VALORDEBITO, by company, tax, variation and key.
  std::unique_ptr<fw::TnClientDataSet> AbrirAcumulados();
  // The carried-forward debts of one group (the cursor's rows whose integer
  // columns `campos` hold `valores`), except those of the run's period;
  // nullopt when the group has none.
  struct TnAcumulado {
    fw::TnDecimal base, valor;
  };
  std::optional<TnAcumulado> SomarAcumulados(fw::TnClientDataSet* cursor, const std::vector<std::string>& campos,
                                             const std::vector<int>& valores) const;
  // The month's contribution (with the form given) and, when carried-forward
  // debts with it reach kMinimoDebitoSindical, a form-2 debt of the whole
  // that absorbs them.
  void InserirDebitoAcumulando(TnContribuicao c, const std::optional<TnAcumulado>& acumulado);

 private:
  fw::TnData CalcularVencimento(int codigoEstab, int codigoImposto, int variacaoImposto, fw::TnData dataLancto,
                            fw::TnData dataFinal);
  fw::TnDecimal CreditoRegistrado(const TnContribuicao& c);

  int codigoTabCtbCtr_ = 0;
  int codigoSind_ = 0;
  std::string tipoGRCS_;
  fw::TnDecimal valorPago_;
  // The last due date computed and what it was computed for.
  struct TnVencimentoGuardado {
    int tabelaFeriado = 0, codigoImposto = 0, variacaoImposto = 0;
    fw::TnData dataLancto, vencimento;
  } vencimento_;
};

}  // namespace corvane
