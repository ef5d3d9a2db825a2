#pragma once
// The FGTS debt process (TnRuvDPGerarDebitoFGTS): turns the rows a caller
// stages in its dataset into FGTS debts of one company and establishment,
// one DEBITOFGTS row per launch date holding the total, and one DEBITOFGTSFUNC
// row per contract with its share (TIPOFGTS 3 normal termination, 4
// complementary one, SEQ the sequence). The GRRF run stages one row per
// termination and runs it once per establishment.
//
// A staged row replaces the contract's earlier open share of the same key
// (and the debt it was in, once that debt holds no other share); a share
// already paid is refused with kMsgDebitoFGTSRescisaoQuitado and nothing of
// the run is written. Rows without value are left out. It writes in
// transaction 1, joining the caller's.
//
// Parameters: pCodigoEmpresa, pCodigoEstab, pCodigoImposto (9000 the FGTS),
// pVariacaoImposto, pDataInicial, pDataFinal (the debts' period), pFuncs
// (the contracts a run may stage; empty: any).
#include <memory>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace payroll {

inline constexpr const char* kClasseGerarDebitoFGTS = "TnRuvDPGerarDebitoFGTS";
inline constexpr int kCodigoImpostoFGTS = 9000;
inline constexpr int kVariacaoImpostoFGTSRescisorio = 71;
// CHAVEORIGEM of the debts the process writes for a GRRF and otherwise.
inline constexpr const char* kChaveOrigemDebitoFGTSGRRF = "RUV-GRRF";
inline constexpr const char* kChaveOrigemDebitoFGTS = "RUV-FGTS";

class TnRuvDPGerarDebitoFGTS : public report::TnDMPowerParam {
 public:
  TnRuvDPGerarDebitoFGTS();
  ~TnRuvDPGerarDebitoFGTS() override;

  void CriarParametros() override;
  void Executar() override;

  void SetDataVencimento(fw::TnData data) { dataVencimento_ = data; }
  // The debts are those of a GRRF guide (their origin key says so).
  void SetGRRF(bool grrf) { grrf_ = grrf; }
  // The staged rows are complementary terminations.
  void SetComplementar(bool complementar) { complementar_ = complementar; }
  // How the rows come: 1 staged by the caller (the only way this process
  // takes them); and whether the period's calculations are read besides
  // (never here: the caller's rows are the whole run).
  void SetTipoGeracao(int tipo) { tipoGeracao_ = tipo; }
  void SetCarregarCalculos(bool carregar) { carregarCalculos_ = carregar; }
  fw::TnData DataVencimento() const { return dataVencimento_; }
  bool GRRF() const { return grrf_; }
  bool Complementar() const { return complementar_; }

  // The staging rows, columns in this order: CODIGOEMPRESA, CODIGOFUNCCONTR,
  // TIPOFGTS, DATALCTOCTR, SEQ, CODIGOESTAB, CODIGOPERCALCULO, BASEFGTS,
  // VALORDEVIDO, VALORINDEVIDO, CODIGOFPAS.
  fw::TnClientDataSet& cdsDebitoFGTS() { return *cds_; }

 private:
  std::unique_ptr<fw::TnClientDataSet> cds_;
  fw::TnData dataVencimento_;
  bool grrf_ = false;
  bool complementar_ = false;
  int tipoGeracao_ = 1;
  bool carregarCalculos_ = false;
};

}  // namespace payroll

namespace nRuvDPGerarDebitoFGTS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGerarDebitoFGTS_U
