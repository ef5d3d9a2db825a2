#pragma once
// The common ground of the GPS generators of contributors who pay their own
// GPS (a worker, a third party): one row of cdsTotal per subject and period,
// staged with the accumulation of the amounts below the minimum, the
// deletion and rewriting of the subject's open debts of the period, and the
// undue credits of the month before, each taken by one debt only and freed
// again when that debt is deleted.
#include <memory>
#include <string>
#include <vector>

#include "nRuvDPGerarDebitoGPS_U.h"

namespace corvane {

// The figures of one contributor and period.
struct TnContribuicaoGPS {
  fw::TnDecimal aliquota, remuneracao, salContrib, contrib, deducao, real;
};

class TnRuvDPGerarDebitoGPSContribuinte : public TnRuvDPGerarDebitoGPS {
 public:
  TnRuvDPGerarDebitoGPSContribuinte();
  ~TnRuvDPGerarDebitoGPSContribuinte() override;

  void CriarParametros() override;
  void Executar() override;
  void AntesGeracao() override;
  void ExcluirDebito() override;
  void LimparCreditoIndev() override;
  void CarregarPagoDebito() override;
  void GerarDebito() override;
  void GravarOutros() override;
  fw::TnDecimal PegarValorIndevido(int codigoEmpresa, int codigoEstab, int codigoFuncContr, int codigoTerc,
                               int codigoImposto, int variacaoImposto, fw::TnData dataInicial) override;
  void AtualizarCreditoIndev() override;
  void AtualizarChaveDebitoGPS(std::int64_t chaveDebito) override;

  // CodigoEmpresa, CodigoEstab, CodigoFuncContr, CodigoTerc, DataInicial,
  // DataFinal, CodigoImposto, VariacaoImposto, TipoGPS, ValorRemuneracao,
  // ValorSalContrib, ValorDeducao, ValorContrib, ValorReal, FormaDebito,
  // ObservTerc.
  fw::TnClientDataSet& cdsTotal() { return *cdsTotal_; }
  // The GPS kinds of the panel's text, in its order: the front end's kinds
  // ("5;6") or the panel's choices (1 normal pay, 2 13th salary); kinds of
  // other subjects are left out.
  std::vector<int> TiposGPS() const;
  // The subject's kind of the normal pay (5 worker, 7 third party); the 13th
  // salary's is the next.
  virtual int TipoGPSNormal() const = 0;

 protected:
  // The subject's columns (":pCodigoEmpresa", ":pCodigoFuncContr",
  // ":pCodigoTerc" the parameters), optionally with a table alias.
  virtual std::string CondicaoSujeito(const std::string& alias = {}) const = 0;
  fw::TnParametros ParametrosSujeito() const;
  std::string FiltroTipos() const;
  // The debts screen of the subject (outside this system: absent without error).
  virtual std::string ClasseTelaDebitos() const = 0;
  // Raises kMsgCalculosSuperiores when the subject has debts after dataFinal.
  void ValidarPosteriores(const fw::TnParametros& sujeito, fw::TnData dataFinal);
  // All taxes with their DEDUCAOCARNE (CarregarPgtoGPS); whether a tax
  // deducts 45 % of the company's contribution.
  void CarregarPgtoGPS();
  bool DeduzContribuicaoEmpresa(int codigoImposto, int variacaoImposto) const;
  // A row of cdsTotal with the run's subject and period and the figures,
  // left in insert state for the generator's own fields.
  void AnexarTotal(int tipoGPS, int codigoImposto, int variacaoImposto, const TnContribuicaoGPS& c);
  fw::TnDecimal CreditoRegistrado(const TnDadosDebitoGPS& d) override;

 private:
  std::unique_ptr<fw::TnClientDataSet> cdsTotal_;
  std::unique_ptr<fw::TnClientDataSet> curImposto_;
  // The credit of a tax a debt of this run already took.
  std::vector<std::pair<int, int>> creditosTomados_;
};

// A contribution rate applied to a base (base × rate / 100, 2 places).
fw::TnDecimal AplicarAliquota(const fw::TnDecimal& base, const fw::TnDecimal& aliquota);
// The deduction of the company's contribution (Lei 8.212/91 art. 30 §4):
// 45 % of the contribution at the rate, on the base given.
fw::TnDecimal DeducaoContribuicaoEmpresa(const fw::TnDecimal& base, const fw::TnDecimal& aliquota);

}  // namespace corvane
