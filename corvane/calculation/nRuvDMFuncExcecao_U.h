#pragma once
// The exceptions of a contract's cost apportionment for one pay item
// (FUNCEXCECAO): from an initial competence on, the pay item is split by
// its own percentages instead of the contract's apportionment.
//
//   TnRuvDMFuncExcecao     the header rows (SEQ 1, PERCENTUAL 0), one per
//                          contract, initial competence and pay item
//   TnRuvDMFuncExcecaoDet  their lines (SEQ 2 and up), the detail
//   TnRuvDCFuncExcecao     the headers' lookup twin
//
// The lines take the other company's default cost centre as the
// apportionment lines do; they are not held to a total of 100. A header
// deleted takes its lines with it on every face.
#include <string>

#include "nRuvDMFuncRateio_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncExcecao = "TnRuvDMFuncExcecao";
inline constexpr const char* kClasseFuncExcecaoDet = "TnRuvDMFuncExcecaoDet";
inline constexpr const char* kCamposMestreExcecao = "CodigoEmpresa;CodigoFuncContr;CompetInicial;CodigoEvento";
inline constexpr const char* kCaptionFuncExcecao = "Exceções de Rateios por Evento";
inline constexpr const char* kCaptionFuncExcecaoDet = "Percentuais de Exceções Rateios";
inline constexpr int kSeqCabecalhoExcecao = 1;

class TnRuvDMFuncExcecao : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetNewRecord() override;
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDMFuncExcecaoDet : public TnRuvDMRateioLinhaBase {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;

 protected:
  std::string CamposDoMestre() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL;CODIGOEVENTO"; }
};

class TnRuvDCFuncExcecao : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;DataDem_MAIORIGUAL"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO"; }
};

}  // namespace corvane

namespace nRuvDMFuncExcecao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncExcecao_U
