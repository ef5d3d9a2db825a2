#pragma once
// The federal debts of the income tax withheld on other income: the lines
// of INFORMERENDIMENTOOUTREND with IRRF and no debt yet, paid to workers,
// partners or third parties in the run's period, grouped per payment window
// and tax (per person, company, line or establishment as "pGeraDarf" says),
// staged through the IRRF base, and linked after writing to the debt their
// group was written with (CHAVEDEBITOFED), so that a line is taken once and
// goes free again when its open debt is deleted.
#include <cstdint>
#include <string>
#include <vector>

#include "nRuvDPGerarDebitoIRRF_U.h"

namespace corvane {

inline constexpr const char* kChaveOrigemOutRendEmp = "RUV-IRREND(EMP)";
inline constexpr const char* kChaveOrigemOutRendFunc = "RUV-IRREND(FUNC)";
inline constexpr const char* kChaveOrigemOutRendFil = "RUV-IRREND(FIL)";

// The taxes paid per week or per ten days when their IMPOSTO row says so.
bool EhImpostoPeriodico(int codigoImposto);
// The payment window of an other-income line.
TnJanela JanelaOutRend(fw::TnData dataPgto, int codigoImposto, int periodoApuracao);

// A line taken by the run and the key of its group's debt.
struct TnDadosOutRend {
  int CodigoEmpresa = 0;
  int Seq = 0;
  std::int64_t ChaveDebito = 0;
};

class TnRuvDPGerarDebitoIRRFOutRend : public TnRuvDPGerarDebitoIRRF {
 public:
  void CriarParametros() override;
  void Executar() override;
  void AntesGeracao() override;
  void CarregarDados() override;
  void GerarDebito() override;
  void GravarDebito() override;
  void ExcluirDebito() override;
  std::string GetChaveOrigemCtr() const override;
  std::string GetNomeTabelaValidar() const override { return "INFORMERENDIMENTOOUTREND"; }
  // Refuses a period when lines paid after it already went into debts.
  void ValidarPerido(int codigoEmpresa, int codigoEstab, int tipo, fw::TnData dataInicial, fw::TnData dataFinal) override;

 protected:
  void CriarCamposDebito(fw::TnClientDataSet& debito) override;
  bool RepetirCodigoDado() const override { return true; }
  void AoExcluirDebito(std::int64_t chave) override;

 private:
  void AgruparLinha(const fw::TnClientDataSet& linha);
  // Whether the generated-status filter leaves the line out.
  bool ForaDoFiltroGerado(const fw::TnClientDataSet& linha);

  std::vector<TnDadosOutRend> listaRegistros_;
  std::int64_t contadorChave_ = 0;
};

}  // namespace corvane
