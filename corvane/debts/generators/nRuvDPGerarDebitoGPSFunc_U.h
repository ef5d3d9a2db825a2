#pragma once
// The GPS of a worker who pays his own social security (FUNCCONTRATO
// EMITIRCARNE '1' with an INSS registration): kind 5 for the normal pay, 6
// for the 13th salary, one debt per contract and period, origin key
// "RUV-GPS(FUNC)". The front end creates it by class name and runs it per
// worker and month.
#include <memory>
#include <string>

#include "nRuvDPGerarDebitoGPSContribuinte_U.h"

namespace corvane {

inline constexpr const char* kSQLImpostoCalculo15 = "ImpostoCalculo15";

// The contribution of a worker for a tax code and start date (Lei 8.212/91
// art. 21; the 45 % deduction of art. 30 §4 when the tax deducts it).
TnContribuicaoGPS CalcularContribuicaoFunc(int codigoImposto, fw::TnData dataInicial, const std::string& tipoContrato,
                                           fw::TnDecimal salCarne, fw::TnDecimal valorSal, fw::TnDecimal baseINSSEmp,
                                           fw::TnDecimal valorINSS, fw::TnDecimal percDirAuton, bool deduz);

// Lookup holders: each reloads only when one of its inputs changed.
class TnDados {
 public:
  virtual ~TnDados();

 protected:
  virtual void Carregar() = 0;
  std::unique_ptr<fw::TnClientDataSet> curDados;
};

class TnDadosTipoContrato {
 public:
  void SetCodigoTipoContr(int v) { codigoTipoContr_ = v; }
  // TIPOCONTR of the contract type; "00" when there is none.
  const std::string& TipoContrato();

 private:
  int codigoTipoContr_ = 0;
  int carregado_ = -1;
  std::string tipoContrato_;
};

class TnDadosImpostoCalculo : public TnDados {
 public:
  void SetCodigoEmpresa(int v) { codigoEmpresa_ = v; }
  void SetCodigoFuncContr(int v) { codigoFuncContr_ = v; }
  void SetDataInicial(fw::TnData v) { dataInicial_ = v; }
  void SetCodigoTipoCalcIni(int v) { tipoCalcIni_ = v; }
  void SetCodigoTipoCalcFim(int v) { tipoCalcFim_ = v; }
  fw::TnDecimal BaseINSSEmp();
  fw::TnDecimal ValorINSS();

 protected:
  void Carregar() override;

 private:
  void Verificar();
  int codigoEmpresa_ = 0, codigoFuncContr_ = 0, tipoCalcIni_ = 0, tipoCalcFim_ = 0;
  fw::TnData dataInicial_;
  bool carregado_ = false;
  int cEmpresa_ = 0, cFuncContr_ = 0, cTipoIni_ = 0, cTipoFim_ = 0;
  fw::TnData cData_;
  fw::TnDecimal baseINSSEmp_, valorINSS_;
};

class TnDadosGPSContrato : public TnDados {
 public:
  void SetCodigoEmpresa(int v) { codigoEmpresa_ = v; }
  void SetCodigoFuncContr(int v) { codigoFuncContr_ = v; }
  void SetDataInicial(fw::TnData v) { dataInicial_ = v; }
  // PERCDIRAUTON of the worker's establishment's GPS table in force before
  // the date; 0 when there is none.
  fw::TnDecimal PercDirAuton();

 protected:
  void Carregar() override;

 private:
  int codigoEmpresa_ = 0, codigoFuncContr_ = 0;
  fw::TnData dataInicial_;
  bool carregado_ = false;
  int cEmpresa_ = 0, cFuncContr_ = 0;
  fw::TnData cData_;
  fw::TnDecimal percDirAuton_;
};

class TnRuvDPGerarDebitoGPSFunc : public TnRuvDPGerarDebitoGPSContribuinte {
 public:
  TnRuvDPGerarDebitoGPSFunc();
  ~TnRuvDPGerarDebitoGPSFunc() override;

  void CriarParametros() override;
  void AntesGeracao() override;
  void CarregarDados() override;
  std::string GetChaveOrigemCtr() const override;
  int TipoGPSNormal() const override { return 5; }
  // Refuses the worker when he has debts launched after dataFinal.
  void ValidarPerido(int codigoEmpresa, int codigoFuncContr, fw::TnData dataFinal);

 protected:
  std::string CondicaoSujeito(const std::string& alias = {}) const override;
  std::string ClasseTelaDebitos() const override { return "TnVeskDMDebitoGPSFunc"; }

 private:
  void CarregarFunc();

  std::unique_ptr<fw::TnClientDataSet> curFunc_;
  TnDadosTipoContrato dadosTipoContrato_;
  TnDadosImpostoCalculo dadosImpostoCalculo_;
  TnDadosGPSContrato dadosGPS_;
};

}  // namespace corvane
