#pragma once
// A company's convocation periods (CONVOCACAOINTERMITENTE): the spans for
// which intermittent workers are called to work, each with its description.
// A period some worker is convoked for (FUNCCONTRINTERMITENTE) is neither
// changed nor deleted; two periods of a company never share both dates. The
// screen shows beside the period the workers still available and those
// convoked; the lookups of the receipts and variable entries read the
// workers' convocations through TnRuvDCConvocacaoFuncContrIntermitente.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgConvocacaoVinculada = "Convocação já está vinculado ao funcionário\r\nVerifique!";
inline constexpr const char* kMsgConvocacaoInicialMaiorFinal =
    "A Data Inicial não pode ser maior \r\nque a Data Final \r\nVerifique!";
inline constexpr const char* kMsgConvocacaoMesmoPeriodo = "Já existe uma convocação para este período\r\nVerifique!";

// Throws on CODIGOCONVOCACAO kMsgConvocacaoVinculada when a worker of the
// company is convoked for the period.
void ValidaConvocacaoFuncionario(int empresa, int convocacao);

// Its labels, the automatic code and the required dates are the
// CONVOCACAOINTERMITENTE entries of schema/intermitente.tbl.
class TnRuvDMConvocacaoIntermitente : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetAfterScroll() override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;

 private:
  void MostrarDisponiveis(fw::TnDMClientDataSet& detalhe);
  void ChecarDatas();
  void ChecarMesmoPeriodo();
};

// The periods, read only; a linked period is refused on deletion here too.
class TnRuvDCConvocacaoIntermitente : public fw::TnDMConsulta {
 public:
  void nClientDataSetBeforeDelete() override;
};

// The convocations of the intermittent (category 111) workers with their
// periods and the worker's CPF.
class TnRuvDCConvocacaoFuncContrIntermitente : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMConvocacaoIntermitente_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMConvocacaoIntermitente_U
