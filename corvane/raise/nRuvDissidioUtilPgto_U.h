#pragma once
// The instalment payments of a raise (TnRuvDissidioUtilPgto), one instance
// per user through TnSingleton: the effectuation fills the request and asks
// for each company's calculated instalments (InserirPagamento). Per
// instalment of the raise's plan and contract, the items are the
// differences the raise's differences periods (type 5) calculated (each
// item at its most detailed: apportionment, class type) and the items users
// typed in the raise's periods, the month of a contract's complementary
// termination of the raise taken from that termination instead; net values
// (5020) are kept apart. The items of the payment period (type 7) whose
// structure code is an IRRF base or exemption ("01.01.16.01" to
// "01.01.16.04", "97.02…", "98.03…") are then spread over the contract's
// net values of its differences periods, in proportion (the last share
// takes what is left, so the shares add up to the item's value less what
// the contract's complementary terminations of the raise already hold for
// it), and whole for net values of the payment period; nothing is spread
// into an instalment of fewer than two items. Only contracts calculated in
// the payment period (FUNCPERCALCULO) get their instalments
// (SINDDISSIDIOCALCULOPARC) and items below 5000 (SINDDISSIDIOCALCULOPARCDET,
// ORIGEMDADO 1), written in one block inside transaction 1 in place of what
// an earlier run wrote for the company's contracts there; a failure
// rolls it back and is raised as "Ocorreu erro ao inserir dados do
// Parcelamento " followed by its reason.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "nRuvMapsDissidio_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace corvane {

inline constexpr const char* kMsgErroInserirParcelamento = "Ocorreu erro ao inserir dados do Parcelamento ";

class TnRuvDissidioUtilPgto {
 public:
  TnRuvDissidioUtilPgto();
  ~TnRuvDissidioUtilPgto();
  TnRuvDissidioUtilPgto(const TnRuvDissidioUtilPgto&) = delete;
  TnRuvDissidioUtilPgto& operator=(const TnRuvDissidioUtilPgto&) = delete;

  // The request. FListaFuncionario is the body of a correlated sub-select
  // on the alias C (its values in FParametrosFuncionario) restricting the contracts.
  std::string FListaFuncionario;
  fw::TnParametros FParametrosFuncionario;
  int FCodigoSindDissidio = 0;
  int FCodigoEmpresa = 0;
  int FCodigoPerCalculoDissidio = 0;
  fw::TnData FDataPagamento;
  std::string FEmpresas, FFuncs;  // the caller's selections, kept

  void InserirPagamento();

  // What the last call collected and spread (read by the tests).
  const std::map<TRecChaveList, std::vector<TRecValorEv>>& ListaEventoCalculado() const { return FListaEventoCalculado; }

 private:
  void CarregarParcelas();
  void Coletar(const TnMapDissidioParcela& parcela);
  void Ratear(const TnMapDissidioParcela& parcela);
  void Gravar();
  TRecChaveList ChaveAtual(const TnMapCalculoConf& linha, const TnMapDissidioParcela& parcela) const;
  TRecChaveListLiq ChaveLiquidoAtual(const TnMapCalculoConf& linha, const TnMapDissidioParcela& parcela) const;
  fw::TnParametros Parametros(int tipoCalc, int limite) const;
  // The values the contract's complementary terminations of the raise hold
  // for the item (with apportionment, also of its other company, cost
  // centre and class type); nullopt when the contract has none.
  std::optional<fw::TnDecimal> SomaRescisoes(const TnMapCalculoConf& linha, const TRecValorEv& liquido) const;

  std::map<TRecChaveList, std::vector<TRecValorEv>> FListaEventoCalculado;
  std::map<TRecChaveListLiq, std::vector<TRecValorEv>> FListaEventoLiquido;
  std::vector<TnMapDissidioParcela> FCurSindDissidioParcela;
  // The items of the raise's complementary terminations of the instalment
  // being spread, without and with apportionment.
  std::vector<TnMapCalculoConf> FCursorRescisaoEventoDissidio, FCursorRescisaoEventoDissidioRateio;
  bool rateio_ = false;
};

}  // namespace corvane
