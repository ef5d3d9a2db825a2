#pragma once
// The company's GPS (origin key "RUV-GPS(EMP)"): for one company, one
// establishment (or all of the panel's) and one month, one debt per GPS unit
// and chosen kind, from the calculated periods of the month:
//   kind 1  normal payroll: the periods of the competence other than the
//           13th salary's (20 to 23), the drafts (5), the collective
//           agreement's (6) and the complementary ones (7, 9);
//   kind 2  13th salary: the 13th-salary integral periods (21) of December;
//   kind 9  the agreement's period, kind 10 the complementary period, both
//           the panel's pCodigoPerCalculo, with the complementary tax and due
//           date when given;
//   kind 3  the payments to third parties of the competence (TERCEIROPGTO of
//           GPS origin 2 or 10): the insured's share is what was withheld of
//           the contributing services (9000 to 9013, VALORRETIDO), the
//           company's the gross of those services at the table's
//           PERCDIRAUTON (Lei 8.212/91 art. 22 III) plus the rural purchase's
//           CP and RAT (9054, 9055), the other entities' the SENAR (9056),
//           each net of what a process suspends;
//   kinds 4 and 11 (receipts and payments with retention of other
//           companies) give no debt yet: the fiscal module's tables here
//           carry no withheld amounts.
// A GPS unit is the establishment; an other company (service taker) whose
// OUTRAEMPEMP names a GPS table of its own is a unit of its own, and so is an
// organogram unit with a GPS table of its own when the company splits its
// GPS by unit (PegarQuebraGPS 2 or 3).
//
// The amounts of a unit (Lei 8.212/91 art. 22 I and II, Lei 10.666/2003
// art. 10): the insured's share is the INSS withheld; on the unit's total
// company base, each rounded once to cents, the employer's share at
// PERCPARTEEMP, the RAT at PERCPARTESAT times the FAP (a FAP of 0 reads as
// 1,0000) and the other entities at PERCPARTETERC; the family allowance and
// the maternity pay paid are deducted. The tax is the GPS table's (the 13th's
// own code for kind 2); when the table names a code of the other entities,
// their share is a debt of its own under that code.
//
// Due dates (Lei 8.212/91 art. 30 I b, as Lei 11.933/2009 wrote it): the
// tax's rule (the 20th of the month after the competence, the business day
// before when it is none), the 13th salary on 20 December likewise; both
// with the establishment's holidays.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "nRuvDPGerarDebitoGPS_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"

namespace corvane {

// The panel's aliases (beside pCodigoEmpresa, pDataInicial, pDataFinal and
// pTipoGPS1).
inline constexpr const char* kParamGPSRecebIndiv = "pGPSRecebIndiv";
inline constexpr const char* kParamCodigoImpostoCompl = "pCodigoImpostoCompl";
inline constexpr const char* kParamVariacaoImpostoCompl = "pVariacaoImpostoCompl";
inline constexpr const char* kParamImpostoVenc = "pImpostoVenc";
inline constexpr const char* kParamCodigoPerCalculo = "pCodigoPerCalculo";
inline constexpr const char* kParamCompProdRural = "pCompProdRural";
inline constexpr const char* kParamPodeArredondarValores = "pPodeArredondarValores";
inline constexpr const char* kParamCodigoEstabGPS = "pCodigoEstab";
inline constexpr const char* kParamCompensacaoGPS = "pCompensacaoGPS";
inline constexpr const char* kParamTipoInscr = "pTipoInscr";

inline constexpr const char* kMsgEmpresaSemConfiguracao = "Configuração da folha não cadastrada para a empresa: ";
inline constexpr const char* kMsgSemTabelaGPS = "Tabela GPS não cadastrada ou sem vigência para a filial: ";
inline constexpr const char* kMsgInformePeriodoComplementar = "Informe o período de cálculo complementar.";

// The shares of one GPS unit's debt.
struct TnValoresGPSEmpresa {
  fw::TnDecimal segurado, empresa, rat, terceiros, deducao;
  fw::TnDecimal Inss() const { return segurado + empresa + rat - deducao; }
  fw::TnDecimal Total() const { return Inss() + terceiros; }
};
// The shares of a unit's sums at the GPS table's rates (percentages; a FAP
// of 0 reads as 1).
TnValoresGPSEmpresa CalcularValoresGPSEmpresa(fw::TnDecimal inssRetido, fw::TnDecimal baseEmpresa, fw::TnDecimal deducao,
                                              fw::TnDecimal percEmpresa, fw::TnDecimal percRAT, fw::TnDecimal fap,
                                              fw::TnDecimal percTerceiros);
// The company kinds of a kinds text ("1;2;10"), each once, in its order.
std::vector<int> TiposGPSEmpresa(std::string_view texto);

class TnRuvDPGerarDebitoGPSEmpresa : public TnRuvDPGerarDebitoGPS, public payroll::IGerarDebitoGPSEmpresa {
 public:
  TnRuvDPGerarDebitoGPSEmpresa();
  ~TnRuvDPGerarDebitoGPSEmpresa() override;

  void CriarParametros() override;
  void AntesGeracao() override;
  void ValidarCTR() override;
  void CarregarPagoDebito() override {}
  void CarregarDados() override;
  void GerarDebito() override;
  void GravarOutros() override;
  std::string GetChaveOrigemCtr() const override;
  fw::TnDecimal PegarValorIndevido(int, int, int, int, int, int, fw::TnData) override { return {}; }

  // IGerarDebitoGPSEmpresa.
  fw::TnNoMensagem* GetMsgItem() const override { return EmpItem(); }
  void SetMsgItem(fw::TnNoMensagem* item) override { SetEmpItem(item); }
  void ValidarEmpresa(int codigoEmpresa, int codigoEstab, fw::TnData dataInicial, fw::TnData dataFinal,
                      const std::string& filtroEstab, const std::string& tiposGPS) override;
  void IniciarRecalculoCompensacao() override;
  void RecalcularCompensacaoDetalhe(int tipoGPS, int codigoEmpresa, int codigoINSSComp, int codigoEstab,
                                    int codigoOutEmp, const std::string& classifOrgan, fw::TnData dataInicial,
                                    fw::TnClientDataSet& compensacoes, int parte5, int parte6,
                                    fw::TnDecimal valorComp) override;
  void ConcluirRecalculoCompensacao() override;

 protected:
  fw::TnData VencimentoDebito(const TnDadosDebitoGPS& d) override;
  fw::TnClientDataSet* PagoDebitoPorImposto() override { return curPago_.get(); }
  std::string FiltroExclusao() const override;

 private:
  // A GPS unit and the sums of its calculated periods.
  struct TnUnidade {
    int codigoEstab = 0;
    std::string classifOrgan;
    int codigoOutEmp = 0;
    fw::TnDecimal inss, base, deducao;
    fw::TnDecimal rural, senar;  // kind 3: the rural purchase's CP + RAT and SENAR
  };
  using TChaveUnidade = std::tuple<int, std::string, int>;
  std::vector<TnUnidade> CarregarUnidades(int tipoGPS);
  void GerarUnidade(int tipoGPS, const TnUnidade& u);
  void CarregarPago(int tipoGPS, const TnUnidade& u);
  std::string TextoTipos() const;

  std::vector<int> tipos_;
  int codigoPerCalculo_ = 0, codigoImpostoCompl_ = 0, variacaoImpostoCompl_ = 0;
  fw::TnData impostoVenc_;
  std::map<int, std::vector<TnUnidade>> unidades_;
  std::unique_ptr<fw::TnClientDataSet> curPago_;
  // The credits whose offsets a clearing released, with their original value.
  std::map<std::pair<int, int>, fw::TnDecimal> compensacoesLiberadas_;
};

}  // namespace corvane
