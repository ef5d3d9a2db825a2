#pragma once
// The GPS of a third party who pays his own social security (TERCEIRO
// EMITIRCARNE '1' with an INSS registration): kind 7 for the normal pay, 8
// for the 13th salary, from his services of the competence; the debts carry
// no company, establishment or contract (origin key "RUV-GPS(TERC)").
#include <memory>
#include <string>

#include "nRuvDPGerarDebitoGPSContribuinte_U.h"

namespace corvane {

// The services of a competence a third party contributes on.
inline constexpr int kServicoGPSTercInicial = 9000;
inline constexpr int kServicoGPSTercFinal = 9013;

// The contribution of a third party (Lei 8.212/91 art. 21; a freight
// service's base is 20 % of the gross, Decreto 3.048/99 art. 201 §4).
TnContribuicaoGPS CalcularContribuicaoTerc(int codigoImposto, fw::TnDecimal valorBruto, int formaCarne,
                                           fw::TnDecimal salCarne, bool deduz);

// The gross value of the third party's services of a competence, reloaded
// only when the third party or the competence changed.
class TnDadosTerceiroPgto {
 public:
  void SetCodigoTerc(int v) { codigoTerc_ = v; }
  void SetDataInicial(fw::TnData v) { dataInicial_ = v; }
  fw::TnDecimal ValorBruto();

 private:
  int codigoTerc_ = 0;
  fw::TnData dataInicial_;
  bool carregado_ = false;
  int cTerc_ = 0;
  fw::TnData cData_;
  fw::TnDecimal valorBruto_;
};

class TnRuvDPGerarDebitoGPSTerc : public TnRuvDPGerarDebitoGPSContribuinte {
 public:
  TnRuvDPGerarDebitoGPSTerc();
  ~TnRuvDPGerarDebitoGPSTerc() override;

  void CriarParametros() override;
  void AntesGeracao() override;
  void CarregarDados() override;
  std::string GetChaveOrigemCtr() const override;
  int TipoGPSNormal() const override { return 7; }
  bool ExigeEmpresa() const override { return false; }
  // Refuses the third party when he has debts launched after dataFinal.
  void ValidarPerido(int codigoTerc, fw::TnData dataFinal);

 protected:
  std::string CondicaoSujeito(const std::string& alias = {}) const override;
  std::string ClasseTelaDebitos() const override { return "TnVeskDMDebitoGPSTerc"; }

 private:
  void CarregarTerc();

  std::unique_ptr<fw::TnClientDataSet> curTerc_;
  TnDadosTerceiroPgto dadosTercPgto_;
};

}  // namespace corvane
